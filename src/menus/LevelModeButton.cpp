/*
 * Fills in a mode's score and star labels and turns a press and release into a click. The press
 * only sets a flag; the release tests distance and position before onClick fires.
 */
#include "menus/LevelModeButton.h"

#include <cmath>
#include <string>

#include "engine/ui/RectTransform.h"
#include "services/GameProgress.h"

namespace menus {

void LevelModeButton::Initialize(const tessera::services::GameProgress& progress, core::LevelMode levelMode) {
    if (scoreText) scoreText->SetText(std::to_string(progress.GetScore(levelMode)));
    if (starsText)
        starsText->SetText(std::to_string(progress.GetStarCount(levelMode)) + "/" +
                           std::to_string(STARS_PER_MODE));
}

void LevelModeButton::OnPointerDown(const engine::PointerEventData&) { pressed = true; }

void LevelModeButton::OnPointerUp(const engine::PointerEventData& e) {
    if (!pressed) return;
    // Cleared before the tests, so a rejected release leaves no press behind.
    pressed = false;
    const engine::RectTransform::ScreenQuad quad = GetGameObject()->Rect()->ComputeScreenQuad();
    // At scale 2, a 40 pixel slide is 20 units and clicks; 60 pixels is 30 and does not. A scale
    // of zero would divide by zero, so 1 replaces it.
    const float unit = quad.scale.x > 0 ? quad.scale.x : 1;  // pixels per canvas unit
    const engine::Vec2 slide = e.position - e.pressPosition;
    if (std::hypot(slide.x, slide.y) / unit > MAX_SLIDE || !quad.Contains(e.position)) return;
    onClick.Invoke(this);
}

}  // namespace menus
