#pragma once
// A button that acts only when held: a finger that stays down for HOLD_TIME
// seconds fills it and fires it; one that lifts earlier only shows the tap
// hint ("hold"), so a tap is never met with nothing. For what a slip must not
// do (clearing a picture).
#include <functional>

#include "core/BaseComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvents.h"
#include "core/AudioData.h"

namespace menus {

class HoldButton : public core::BaseComponent, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float HOLD_TIME = 1.0f;
    static constexpr float TAP_HINT_TIME = 1.5f;

    engine::Image* fill = nullptr;  // fills from the left while held, in the button's own shape
    engine::GameObject* tapHint = nullptr;  // shown a while after a finger lifted too soon
    std::function<void()> onHeld;
    core::AudioData startAudio;  // when the finger goes down
    core::AudioData heldAudio;   // when it fires

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnUpdate() override;

private:
    void Show(float amount);

    float held = -1;  // seconds held; below 0 while no finger holds it
    float hintLeft = 0;  // seconds the tap hint stays
};

}  // namespace menus
