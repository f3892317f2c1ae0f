/*
 * Touches and calls from code take the same path, so both pass the tap-rate check before listeners
 * run.
 */
#include "ui/Button.h"

#include "engine/Time.h"

namespace ui {

engine::RectTransform* Button::Rect() const { return GetGameObject()->Rect(); }

void Button::OnPointerDown(const engine::PointerEventData&) { Press(); }

void Button::Press() {
    if (Accept(engine::Time::Now())) onButtonPressed.Invoke();
}

}  // namespace ui
