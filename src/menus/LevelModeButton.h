#pragma once
// A mode on the home screen: the mode's picture with the player's score and
// stars in it. Like a stock UI button it clicks on release, and only when the
// finger let go on it without sliding away: the strip of pages it sits on is
// dragged with the same finger.
#include "core/LevelMode.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvents.h"

namespace tessera::services {
class GameProgress;
}

namespace menus {

class LevelModeButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float MAX_SLIDE = 24;  // canvas units a finger may slide and still click
    static constexpr int STARS_PER_MODE = 48 * 5;

    engine::Text* scoreText = nullptr;
    engine::Text* starsText = nullptr;
    core::LevelMode startMode = core::LevelMode::Normal;  // the mode it starts
    engine::Event<LevelModeButton*> onClick;

    // "1250" and "37/240" from the progress of the mode.
    void Initialize(const tessera::services::GameProgress& progress, core::LevelMode levelMode);

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    bool pressed = false;
};

}  // namespace menus
