#pragma once
// A scene backdrop that grows on screens wider than 16:9, so no bare edge
// shows at the sides; on narrower screens the camera already sees more of it.
#include "effects/OrthoCameraFit.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace effects {

class Background : public engine::Component {
public:
    engine::Handle<OrthoCameraFit> cameraFit;

    void Start() override;
};

}  // namespace effects
