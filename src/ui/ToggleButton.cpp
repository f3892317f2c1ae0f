/*
 * Shows one of two pictures by a flag and reports accepted presses; a press by itself leaves the
 * flag unchanged.
 */
#include "ui/ToggleButton.h"

#include "engine/Time.h"

namespace ui {

void ToggleButton::Initialize(bool isOnValue) {
    isOn = isOnValue;
    Show();
}

void ToggleButton::Switch() {
    isOn = !isOn;
    Show();
}

void ToggleButton::Show() {
    if (image) image->sprite = isOn ? on : off;
}

void ToggleButton::OnPointerDown(const engine::PointerEventData&) { Press(); }

void ToggleButton::Press() {
    if (Accept(engine::Time::Now())) onButtonPressed.Invoke();
}

}  // namespace ui
