/*
 * Holds stateless helpers for tweens, colours and text. The tween helpers start their work at once
 * and return the handle for the caller to refine. A scene change chains two of them: the press
 * animation finishes, its callback starts the curtain's fade, and the end of that fade runs the
 * caller's action or loads the scene.
 */
#include "ui/Utils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Constants.h"
#include "engine/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScreenTransition.h"

namespace ui {
namespace {

// At least `digits` digits, with the sign in front: -5 -> "-05" for two.
std::string Pad(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, std::abs(value));
    return (value < 0 ? "-" : "") + std::string(text);
}

}  // namespace

engine::Tween Utils::ButtonPressed(engine::RectTransform* rect, const core::AudioData& audioData, float scale,
                                   std::function<void()> onComplete) {
    audioData.Play();
    engine::GameObject* control = rect->GetGameObject();
    return engine::Tweens::Scale(control, engine::Vec3{1, 1, 1} * scale, core::Constants::BUTTON_SCALE_SPEED)
        .SetPingPong()
        .OnComplete([control, onComplete = std::move(onComplete)] {
            // Exactly 1, even if a second squeeze started from a squeezed scale.
            control->GetTransform().SetLocalScale({1, 1, 1});
            // Runs after the reset, so an action that hides this control leaves it at its normal
            // scale.
            if (onComplete) onComplete();
        });
}

engine::Tween Utils::LoadScene(engine::RectTransform* rect, const core::AudioData& audioData,
                               ScreenTransition* screenTransition, const std::string& sceneName, float scale,
                               std::function<void()> onComplete) {
    // The returned tween covers the press only; the fade that follows is held by the transition.
    // The callback is mutable so that it can move onComplete on into the fade, which makes it good
    // for one run.
    return ButtonPressed(rect, audioData, scale,
                         [screenTransition, sceneName, onComplete = std::move(onComplete)]() mutable {
                             screenTransition->CrossFadeStart([sceneName, onComplete = std::move(onComplete)] {
                                 if (onComplete)
                                     onComplete();
                                 else
                                     engine::Scenes::Load(sceneName);
                             });
                         });
}

engine::Tween Utils::LeanMoveX(engine::RectTransform* rect, float from, float to, float time) {
    // Written at once, not when the tween starts, so the panel is never drawn at its old place
    // first.
    rect->anchoredPosition.x = from;
    return engine::Tweens::MoveAnchoredX(rect, to, time);
}

engine::Tween Utils::LeanMoveY(engine::RectTransform* rect, float from, float to, float time) {
    rect->anchoredPosition.y = from;
    return engine::Tweens::MoveAnchoredY(rect, to, time);
}

engine::Tween Utils::LeanMove(engine::RectTransform* rect, engine::Vec2 from, engine::Vec2 to, float time) {
    rect->anchoredPosition = from;
    return engine::Tweens::MoveAnchored(rect, to, time);
}

engine::Color Utils::HexToRgb(int hex) {
    // 0xFF8000 gives 1, 128/255 (about 0.502) and 0. Bits above the lowest 24 are masked away.
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

int Utils::GetIntLength(int i) {
    if (i <= 0) return 1;
    int digits = 0;
    // 1000 goes through 1000, 100, 10 and 1, which makes 4.
    for (; i > 0; i /= 10) ++digits;  // counting avoids log10's rounding near powers of ten
    return digits;
}

std::string Utils::GetFormattedTime(float time, const std::string& prefix) {
    // Every division truncates toward zero, as the clock has always shown it.
    const int seconds = static_cast<int>(std::fmod(time, 60.0f));
    // For 3725 seconds: 62 whole minutes leave 2, the hour is 1 and the seconds are 5, so the text
    // is "1:02:05". 59.9 still reads "00:59".
    const int minutes = static_cast<int>(time / 60.0f) % 60;
    const int hours = static_cast<int>(time / 3600.0f) % 24;
    if (hours <= 0) return prefix + Pad(minutes, 2) + ":" + Pad(seconds, 2);
    return prefix + Pad(hours, 1) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
}

engine::Vec2 Utils::CalculateCenterOffset(int width, int height, engine::Vec2 spacing, float pixelsPerUnit) {
    // Eight cells have seven gaps: with a spacing of 100 at 100 pixels per unit the offset is 3.5.
    // A single cell gives 0.
    return {spacing.x / pixelsPerUnit * static_cast<float>(width - 1) * 0.5f,
            spacing.y / pixelsPerUnit * static_cast<float>(height - 1) * 0.5f};
}

}  // namespace ui
