#pragma once
// The in-game help button: its picture shows whether the tip it opens is the
// one with turning pieces or the plain one.
#include "engine/ui/Graphic.h"
#include "ui/Button.h"

namespace ui {

class HelpButton : public Button {
public:
    engine::Image* image = nullptr;
    engine::ImageSource rotationOn, rotationOff;

    void Initialize(bool rotationOnValue);
};

}  // namespace ui
