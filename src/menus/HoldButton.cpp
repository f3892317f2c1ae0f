/*
 * Times a press frame by frame, shows its progress in the fill and fires once when the hold time
 * is reached.
 */
#include "menus/HoldButton.h"

#include "engine/Time.h"

namespace menus {

void HoldButton::OnPointerDown(const engine::PointerEventData&) {
    held = 0;
    startAudio.Play();
    Show(0);
}

void HoldButton::OnPointerUp(const engine::PointerEventData&) {
    held = -1;
    Show(0);
}

void HoldButton::OnUpdate() {
    if (held < 0) return;
    held += engine::Time::DeltaTime();
    if (held < HOLD_TIME) {
        Show(held / HOLD_TIME);
        return;
    }
    // Reset before onHeld runs, so one press fires once and the callback finds the button at rest.
    held = -1;
    Show(0);
    heldAudio.Play();
    if (onHeld) onHeld();
}

void HoldButton::Show(float amount) {
    if (!fill) return;
    fill->fillAmount = amount;
    fill->GetGameObject()->SetActive(amount > 0);
}

}  // namespace menus
