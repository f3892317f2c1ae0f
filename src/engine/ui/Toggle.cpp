/*
 * Keeps an on/off flag and its graphic in step, updating both before listeners hear of a change.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    // Applied even when unchanged, which Awake relies on.
    if (graphic) graphic->SetActive(on);
}

void Toggle::OnPointerDown(const PointerEventData&) {
    if (interactable) SetIsOn(!isOn);
}

}  // namespace engine
