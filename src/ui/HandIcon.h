#pragma once
// The pointing hand of the idle hint: it bobs up and down between
// oscilationStart and oscilationStart + distance while it is shown.
#include "core/BaseComponent.h"

namespace ui {

class HandIcon : public core::BaseComponent {
public:
    float oscilationStart = 0;  // lowest y of the motion, canvas units
    float distance = 50;
    float speed = 5;            // radians per second

    bool IsShowing() const { return isShowing; }
    void SetVisible(bool value);

    void Awake() override;
    void Start() override;
    void OnUpdate() override;

private:
    bool isShowing = false;
    float oscilationRange = 0;
    float oscilationOffset = 0;
    float time = 0;  // advances only while shown
};

}  // namespace ui
