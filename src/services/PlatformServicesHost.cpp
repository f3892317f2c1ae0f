/*
 * Passes each engine update to the current services, and does nothing without them.
 */
#include "services/PlatformServicesHost.h"

#include "services/PlatformServices.h"

namespace tessera::services {

void PlatformServicesHost::EngineUpdate() {
    if (PlatformServices* services = PlatformServices::Current()) services->Update();
}

}  // namespace tessera::services
