/*
 * Moves the content sideways between x = MinX() and 0, by drag, by glide or by a set position.
 * These paths meet in SetContentX(), which clamps and notifies. Dragging measures a velocity that
 * EngineUpdate() spends after release.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Content is laid out with anchoredPosition.x = 0 at the left edge of the viewport
// (content pivot and anchors on the left); it may move left by the overhang.
float ScrollView::MinX() const {
    if (!viewport || !content) return 0;
    const float overhang = content->Size().x - viewport->Size().x;
    // Content 1000 wide in a viewport of 600 gives -400; content that fits gives 0 and cannot
    // move.
    return overhang > 0 ? -overhang : 0;
}

void ScrollView::SetContentX(float x) {
    if (!content) return;
    x = Clamp(x, MinX(), 0);
    if (x == content->anchoredPosition.x) return;
    content->anchoredPosition.x = x;
    onValueChanged.Invoke(HorizontalNormalizedPosition());
}

float ScrollView::HorizontalNormalizedPosition() const {
    const float min = MinX();
    // Both values are negative, so -100 of -400 gives 0.25.
    return min < 0 && content ? Clamp(content->anchoredPosition.x / min, 0, 1) : 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float v) { SetContentX(MinX() * Clamp(v, 0, 1)); }

void ScrollView::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!content) return;
    const auto quad = content->ComputeScreenQuad();
    const float dx = quad.scale.x != 0 ? e.delta.x / quad.scale.x : 0;
    SetContentX(content->anchoredPosition.x + dx);
    const float dt = Time::DeltaTime();
    // Averaging with the previous velocity evens out jerky events; a zero frame time would divide
    // by zero.
    if (dt > 0) velocity = Lerp(velocity, dx / dt, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollView::EngineUpdate() {
    if (dragging || velocity == 0 || !content) return;
    const float dt = Time::DeltaTime();
    const float before = content->anchoredPosition.x;
    SetContentX(before + velocity * dt);
    // The power of dt makes the slowdown independent of frame rate.
    velocity *= std::pow(decelerationRate, dt);
    // An unchanged position means an edge was reached, so the glide ends.
    if (std::abs(velocity) < 1 || content->anchoredPosition.x == before) velocity = 0;
}

}  // namespace engine
