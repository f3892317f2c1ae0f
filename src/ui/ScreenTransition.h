#pragma once
// The scene's curtain: a full-screen picture that covers the scene while it
// is prepared and cross-fades to black before a scene change.
//
// A new fade or an immediate show/hide stops the fade that was running, so a
// late fade-out can never uncover a scene that asked to be covered meanwhile.
#include <functional>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"

namespace ui {

class ScreenTransition : public engine::Component {
public:
    engine::Image* screen = nullptr;  // the curtain
    float time = 0.5f;                // seconds of a fade

    // At once, no fade.
    void SetScreenActive(bool active);
    // On top of its siblings, in this colour, at once.
    void SetScreenActive(bool active, engine::Color color);
    // From clear to opaque black over `time`; then onComplete.
    void CrossFadeStart(std::function<void()> onComplete = nullptr);
    // From its colour to clear over `time`; then the curtain goes away.
    void CrossFadeEnd();

    bool IsFading() const { return fade.IsRunning(); }

private:
    engine::GameObject* Curtain() const { return screen->GetGameObject(); }
    engine::Tween fade;
};

}  // namespace ui
