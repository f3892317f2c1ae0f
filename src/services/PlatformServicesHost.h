#pragma once

#include "engine/Component.h"

namespace tessera::services {

// The platforms' own persistent object: moves their main-thread work along once
// per frame, as a real platform's hidden helper object does.
class PlatformServicesHost : public engine::Component {
public:
    void EngineUpdate() override;
};

}  // namespace tessera::services
