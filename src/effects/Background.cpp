#include "effects/Background.h"

namespace effects {

void Background::Start() {
    ownScale = GetTransform().LocalScale();
    if (const OrthoCameraFit* fit = cameraFit.Get()) Apply(fit->Scale());
}

void Background::OnUpdate() {
    const OrthoCameraFit* fit = cameraFit.Get();
    if (fit && fit->Scale() != appliedFitScale) Apply(fit->Scale());
}

void Background::Apply(float fitScale) {
    appliedFitScale = fitScale;
    if (fitScale < 1) {
        const float grow = 1 / fitScale;
        GetTransform().SetLocalScale({grow, grow, 1});
    } else {
        GetTransform().SetLocalScale(ownScale);  // as it was made
    }
}

}  // namespace effects
