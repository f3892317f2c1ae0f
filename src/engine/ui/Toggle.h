#pragma once
// An on/off control that flips on pointer down. `graphic` (optional) is shown only
// while on.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class Toggle : public Component, public IPointerDownHandler {
public:
    bool interactable = true;
    GameObject* graphic = nullptr;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);  // raises onValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);

    void OnPointerDown(const PointerEventData& e) override;
    void Awake() override { SetIsOnWithoutNotify(isOn); }

private:
    bool isOn = false;
};

}  // namespace engine
