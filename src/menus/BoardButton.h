#pragma once
// One board on the board selection, loaded from its own template: its picture,
// a lock over it until it is unlocked. A touch squeezes it with a click; an
// unlocked board then starts behind the curtain, a locked one does nothing more.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "core/AudioData.h"

namespace ui {
class ScreenTransition;
}

namespace menus {

class Pager;

class BoardButton : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float SQUEEZE_TIME = 0.15f;

    engine::GameObject* lockImage = nullptr;
    int boardIndex = 0;
    ui::ScreenTransition* screenTransition = nullptr;
    core::AudioData clickAudio;

    // "UI/Boards/BoardButton_7".
    static std::string TemplatePath(int boardIndex);

    Pager* GetPager() const { return pager; }
    void SetPager(Pager* value) { pager = value; }
    bool IsLocked() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The lock shows exactly while the board is locked in the current mode.
    void Initialize();

    void OnPointerDown(const engine::PointerEventData& e) override;

private:
    void Choose();

    Pager* pager = nullptr;
};

}  // namespace menus
