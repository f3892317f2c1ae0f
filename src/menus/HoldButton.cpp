/*
 * A press starts a timer that each update advances and draws as the fill; reaching HOLD_TIME fires
 * the action, and lifting earlier starts the hint's own countdown.
 */
#include "menus/HoldButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace menus {

void HoldButton::OnPointerDown(const engine::PointerEventData&) {
    held = 0;
    hintLeft = 0;
    if (tapHint) tapHint->SetActive(false);
    startAudio.Play();
    Show(0);
}

void HoldButton::OnPointerUp(const engine::PointerEventData&) {
    // After firing, held is already -1, so the lift that ends a full hold shows no hint.
    if (held >= 0 && tapHint) {
        tapHint->SetActive(true);
        hintLeft = TAP_HINT_TIME;
    }
    held = -1;
    Show(0);
}

void HoldButton::OnUpdate() {
    if (hintLeft > 0) {
        hintLeft -= engine::Time::DeltaTime();
        if (hintLeft <= 0 && tapHint) tapHint->SetActive(false);
    }
    if (held < 0) return;
    held += engine::Time::DeltaTime();
    if (held < HOLD_TIME) {
        // A quarter of a second held fills 0.25.
        Show(held / HOLD_TIME);
        return;
    }
    // Reset before the callback, so one press fires once however long the finger stays.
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
