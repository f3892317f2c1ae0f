#include "ui/GrownUpButton.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void GrownUpButton::OnPointerDown(const engine::PointerEventData&) { BeginHold(); }

void GrownUpButton::OnPointerUp(const engine::PointerEventData&) { EndHold(); }

void GrownUpButton::BeginHold() {
    if (hold.IsRunning()) return;
    ShowRing(0);
    hold = engine::Tweens::Value(GetGameObject(), 0, 1, HOLD_TIME, [this](float amount) { ShowRing(amount); })
               .OnComplete([this] {
                   ShowRing(0);
                   Press();
               });
}

void GrownUpButton::EndHold() {
    hold.Cancel();
    ShowRing(0);
}

// The ring may already be gone (its object is torn down with this one): it is set right on the way back.
void GrownUpButton::OnDisable() {
    if (hold.IsRunning()) hold.Cancel();
    shownStep = -1;
}

void GrownUpButton::OnEnable() { ShowRing(0); }

std::string GrownUpButton::RingSvg(float side, float amount) {
    constexpr float WIDTH = 8;
    const float c = side * 0.5f, r = c - WIDTH * 0.5f;
    const float around = 2 * std::numbers::pi_v<float> * r;
    char svg[640];
    // The dashed track marks the button as one for grown-ups; the green arc is the hold so far.
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%.0f' height='%.0f'>"
                  "<circle cx='%.1f' cy='%.1f' r='%.1f' fill='none' stroke='#ffffff' stroke-opacity='0.85' "
                  "stroke-width='%.0f' stroke-dasharray='6 6'/>"
                  "<circle cx='%.1f' cy='%.1f' r='%.1f' fill='none' stroke='#3cc45c' stroke-width='%.0f' "
                  "stroke-linecap='round' stroke-dasharray='%.2f %.2f' transform='rotate(-90 %.1f %.1f)'/></svg>",
                  side, side, c, c, r, WIDTH, c, c, r, WIDTH, around * amount, around, c, c);
    return svg;
}

void GrownUpButton::ShowRing(float amount) {
    if (!ring) return;
    const int step = static_cast<int>(std::floor(amount * RING_STEPS));
    if (step == shownStep) return;
    shownStep = step;
    const engine::Vec2 size = ring->GetGameObject()->Rect()->sizeDelta;
    ring->sprite.svgText = RingSvg(size.x, static_cast<float>(step) / RING_STEPS);
}

}  // namespace ui
