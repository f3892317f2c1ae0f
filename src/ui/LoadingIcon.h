#pragma once
// The loading spinner: it turns in steps, like a clock's hand, not smoothly.
#include "core/BaseComponent.h"
#include "engine/Object.h"

namespace ui {

class LoadingIcon : public core::BaseComponent {
public:
    engine::Handle<engine::GameObject> mainIcon;  // the part that turns
    float timeStep = 0.1f;       // seconds between steps
    float oneStepAngle = -30.0f;  // degrees per step; negative turns clockwise

    void Start() override;
    void OnUpdate() override;

private:
    float startTime = 0;
};

}  // namespace ui
