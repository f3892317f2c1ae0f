#include "effects/Background.h"

#include <algorithm>

#include "engine/GameObject.h"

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
    PlaceBands(fitScale);
}

void Background::PlaceBands(float fitScale) {
    const OrthoCameraFit* fit = cameraFit.Get();
    const auto* picture = GetComponent<engine::SpriteRenderer>();
    if (!fit || !picture) return;
    // The camera sees its vertical size each side of the centre, more on a
    // narrow screen, where the whole width of the main area must fit.
    const float seenHalfHeight = fit->VerticalSize() * std::max(1.0f, fitScale);
    const engine::Vec3 scale = GetTransform().LocalScale();
    const engine::Vec3 centre = GetTransform().LocalPosition();
    const float width = picture->size.x * scale.x;
    const float halfHeight = picture->size.y * scale.y / 2;
    const float uncovered = seenHalfHeight - halfHeight;  // each side, above and below the centre

    const auto place = [&](engine::SpriteRenderer* band, float direction) {
        if (!band) return;
        const bool needed = uncovered > 0;
        band->GetGameObject()->SetActive(needed);
        if (!needed) return;
        // Pivot on the edge that meets the picture, overlapping it a little.
        band->pivot = {0.5f, direction > 0 ? 0.0f : 1.0f};
        band->size = {width, uncovered + BAND_OVERLAP};
        band->GetTransform().SetLocalPosition(
            {centre.x, centre.y + direction * (halfHeight - BAND_OVERLAP), centre.z});
    };
    place(above.Get(), 1);
    place(below.Get(), -1);
}

}  // namespace effects
