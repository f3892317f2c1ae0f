#pragma once
// The settings' on/off switch: an engine slider that only takes 0 and 1, with
// a handle picture for each state and a coloured fill shown while it is on.
// Readers take the state from the slider's value.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace ui {

class SliderToggle : public engine::Component {
public:
    engine::Slider* slider = nullptr;
    engine::Image* handleImage = nullptr;
    engine::GameObject* fillArea = nullptr;  // optional
    engine::ImageSource onSprite, offSprite;

    void Initialize(float value);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(float value);
    engine::EventToken subscription = 0;
};

}  // namespace ui
