#pragma once
// A scene backdrop that fills the window whatever its shape. On screens wider
// than 16:9 it grows, so no bare edge shows at the sides. On narrower ones the
// camera sees more above and below than the picture covers (a portrait window
// sees nearly three times its height): two bands, `above` and `below`, continue
// the picture's top and bottom colours there. Follows the camera fit when the
// window changes shape.
#include "core/BaseComponent.h"
#include "effects/OrthoCameraFit.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace effects {

class Background : public core::BaseComponent {
public:
    // A band overlaps the picture this far, so no seam shows between them.
    static constexpr float BAND_OVERLAP = 0.02f;

    engine::Handle<OrthoCameraFit> cameraFit;
    // Optional: plain sprites in the picture's edge colours, sized and placed here.
    engine::Handle<engine::SpriteRenderer> above;
    engine::Handle<engine::SpriteRenderer> below;

    void Start() override;
    void OnUpdate() override;

private:
    void Apply(float fitScale);
    void PlaceBands(float fitScale);
    engine::Vec3 ownScale{1, 1, 1};
    float appliedFitScale = 1;
};

}  // namespace effects
