#pragma once
// A horizontal slider. The game configures it with the whole values 0 and 1 and
// uses it as a switch: a tap flips it, a drag sets it from the finger's position.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEvents.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = true;
    bool interactable = true;
    RectTransform* handleRect = nullptr;  // optional: moved to the value's place
    RectTransform* fillRect = nullptr;    // optional: its right edge follows the value
    Event<float> onValueChanged;

    float Value() const { return value; }
    // Raises onValueChanged when the (clamped, rounded) value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Awake() override { UpdateVisuals(); }

private:
    float Clamped(float v) const;
    float ValueAt(Vec2 screen) const;
    void UpdateVisuals();
    float value = 0;
    bool dragged = false;
};

}  // namespace engine
