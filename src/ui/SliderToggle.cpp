/*
 * Keeps the handle picture and the fill in step with the slider, listening to its value only while
 * enabled.
 */
#include "ui/SliderToggle.h"

namespace ui {

void SliderToggle::OnEnable() {
    // The token also tells whether a listener exists: 0 means none, so a repeated enable adds no
    // second one.
    if (slider && !subscription) subscription = slider->onValueChanged.Subscribe([this](float v) { Show(v); }, this);
}

void SliderToggle::OnDisable() {
    if (slider && subscription) slider->onValueChanged.Unsubscribe(subscription);
    subscription = 0;
}

void SliderToggle::Initialize(float value) {
    if (slider) slider->SetValue(value);
    Show(value);  // also when the slider already held it and raised nothing
}

void SliderToggle::Show(float value) {
    const bool isOn = value > 0;
    if (fillArea) fillArea->SetActive(isOn);
    if (handleImage) handleImage->sprite = isOn ? onSprite : offSprite;
}

}  // namespace ui
