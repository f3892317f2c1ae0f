#pragma once
// A two-picture switch (sound on or off). It only reports presses, with the
// buttons' tap rate; the screen decides what a press does and calls Switch.
// It plays no sound itself.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvents.h"
#include "ui/TapRate.h"

namespace ui {

class ToggleButton : public engine::Component, public engine::IPointerDownHandler, public TapRateGate {
public:
    engine::Image* image = nullptr;
    engine::ImageSource on, off;
    engine::Event<> onButtonPressed;

    bool IsOn() const { return isOn; }
    engine::RectTransform* Rect() const { return GetGameObject()->Rect(); }

    void Initialize(bool isOnValue);
    void Switch();

    void OnPointerDown(const engine::PointerEventData& e) override;
    void Press();

private:
    void Show();
    bool isOn = false;
};

// A sound switch shows the stored choice; on a computer with no sound device
// it shows sound off, greyed and still, for nothing can be heard (the choice
// stays stored for a computer that has one).
void ShowSoundSwitch(ToggleButton* toggle);

}  // namespace ui
