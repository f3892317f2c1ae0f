#pragma once
// Sizes the scene's orthographic camera so that the main area of the play
// field (19.2 x 10.8 units, the 16:9 design) is always wholly visible: wider
// screens see more at the sides, narrower ones more above and below, never less.
// On screens bigger than the 960 x 540 design it asks for about that rendering
// resolution in the screen's own aspect (the platform decides how to honour it).
// A desktop window can change shape at any time, so the fit runs again
// whenever the screen's size changes.
#include "core/BaseComponent.h"
#include "engine/Camera.h"

namespace effects {

class OrthoCameraFit : public core::BaseComponent {
public:
    int resolutionWidth = 960;
    int resolutionHeight = 540;
    engine::Vec2 targetAspect{16, 9};  // kept for the designer; the fit reads the main area

    // Design aspect / screen aspect: below 1 on screens wider than 16:9.
    float Scale() const { return scale; }

    float MainAreaWidth() const { return mainAreaWidth; }
    float MainAreaHeight() const { return mainAreaHeight; }
    float VerticalSize() const { return verticalSize; }
    float HorizontalSize() const { return horizontalSize; }
    // Each setter that changes a size applies the view to the camera at once;
    // a size of 0 is ignored.
    void SetVerticalSize(float v);
    void SetHorizontalSize(float v);
    void SetMainAreaWidth(float v);
    void SetMainAreaHeight(float v);
    // Takes the main area from the screen and the sizes from the camera.
    void ResetPublicFields();

    void Awake() override;
    void OnUpdate() override;
    void ChangeViewForOrthographicCamera();

private:
    float MainAreaAspect() const { return mainAreaWidth / mainAreaHeight; }
    void SetMainAreaAspect(float aspect);
    float ScreenAspect() const;
    void Fit();

    engine::Camera* aspectCamera = nullptr;
    float scale = 1;
    float mainAreaWidth = 1.777778f;
    float mainAreaHeight = 1;
    float verticalSize = 5.4f;
    float horizontalSize = 9.6f;
    engine::Vec2i fittedScreen;
};

}  // namespace effects
