/*
 * Shows, hides and fades one full-screen picture. Each method cancels the shared tween before it
 * touches the curtain, so the latest call decides how it ends up.
 */
#include "ui/ScreenTransition.h"
#include "core/Motion.h"

namespace ui {

void ScreenTransition::SetScreenActive(bool active) {
    fade.Cancel();
    Curtain()->SetActive(active);
}

void ScreenTransition::SetScreenActive(bool active, engine::Color color) {
    fade.Cancel();
    Curtain()->SetAsLastSibling();
    screen->color = color;
    Curtain()->SetActive(active);
}

void ScreenTransition::CrossFadeStart(std::function<void()> onComplete) {
    fade.Cancel();
    Curtain()->SetAsLastSibling();
    // Cleared before OnStart activates the curtain, so black left by an earlier fade does not
    // flash.
    screen->color = engine::Color::Clear();
    engine::GameObject* curtain = Curtain();
    fade = engine::Tweens::Alpha(screen, 1, core::Motion::TransitionTime(time))
               .OnStart([curtain] { curtain->SetActive(true); })
               .OnComplete([onComplete = std::move(onComplete)] {
                   if (onComplete) onComplete();
               });
}

// Never activates the curtain: it must be showing already for this fade to be seen.
void ScreenTransition::CrossFadeEnd() {
    fade.Cancel();
    Curtain()->SetAsLastSibling();
    engine::GameObject* curtain = Curtain();
    fade = engine::Tweens::Alpha(screen, 0, core::Motion::TransitionTime(time)).OnComplete([curtain] { curtain->SetActive(false); });
}

}  // namespace ui
