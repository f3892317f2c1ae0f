#pragma once
// A scene backdrop that grows on screens wider than 16:9, so no bare edge
// shows at the sides; on narrower screens the camera already sees more of it.
// Follows the camera fit when the window changes shape.
#include "core/BaseComponent.h"
#include "effects/OrthoCameraFit.h"
#include "engine/Object.h"

namespace effects {

class Background : public core::BaseComponent {
public:
    engine::Handle<OrthoCameraFit> cameraFit;

    void Start() override;
    void OnUpdate() override;

private:
    void Apply(float fitScale);
    engine::Vec3 ownScale{1, 1, 1};
    float appliedFitScale = 1;
};

}  // namespace effects
