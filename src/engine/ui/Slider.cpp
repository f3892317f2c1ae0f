/*
 * Maps a number in a range to handle and fill anchors, and finger positions back to a number. Both
 * directions go through Clamped(). Press clears the dragged flag, dragging sets it, and release
 * reads it to tell a tap from a drag.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
    v = Clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamped(v);
    // Comparing after rounding keeps a drag from notifying on every move: 0.6 and 0.9 both become
    // 1.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

// An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

float Slider::ValueAt(Vec2 screen) const {
    const RectTransform* r = GetGameObject()->Rect();
    if (!r) return value;
    const auto quad = r->ComputeScreenQuad();
    const float t = quad.size.x > 0 ? Clamp(quad.ToLocal(screen).x / quad.size.x, 0, 1) : 0;
    return Lerp(minValue, maxValue, t);
}

void Slider::OnPointerDown(const PointerEventData&) { dragged = false; }

void Slider::OnDrag(const PointerEventData& e) {
    if (!interactable) return;
    dragged = true;
    SetValue(ValueAt(e.position));
}

void Slider::OnPointerUp(const PointerEventData&) {
    // A drag has already set the value; flipping on release would undo it.
    if (!interactable || dragged) return;
    // A tap on a two-value switch flips it; on a longer range it jumps to the finger.
    if (wholeNumbers && maxValue - minValue == 1)
        SetValue(value == minValue ? maxValue : minValue);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    // Equal anchors move the handle without stretching it.
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
    if (fillRect) fillRect->anchorMax.x = t;
}

}  // namespace engine
