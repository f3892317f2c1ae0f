#include "effects/Background.h"

namespace effects {

void Background::Start() {
    const OrthoCameraFit* fit = cameraFit.Get();
    if (!fit || fit->Scale() >= 1) return;
    const float grow = 1 / fit->Scale();
    GetTransform().SetLocalScale({grow, grow, 1});
}

}  // namespace effects
