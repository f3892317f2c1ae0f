/*
 * Fits an orthographic camera to the screen in two steps: it requests a rendering resolution, then
 * sets the camera's half height. Awake does this once, and OnUpdate repeats it when the screen
 * size differs from the one last fitted. The setters change the wanted area and go straight to the
 * second step.
 */
#include "effects/OrthoCameraFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"

namespace effects {
namespace {

// Rounds up, then clears the lowest bit to get an even number: 405.2 gives 406, while 404.5 gives
// 405 and then 404.
int CeilEven(float v) { return static_cast<int>(std::ceil(v)) & ~1; }

}  // namespace

float OrthoCameraFit::ScreenAspect() const {
    if (aspectCamera) return aspectCamera->Aspect();
    const int h = engine::Screen::Height();
    return h > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) : 1.0f;
}

void OrthoCameraFit::Awake() {
    BaseComponent::Awake();
    // Must come before Fit, whose last step does nothing without a camera.
    aspectCamera = GetComponent<engine::Camera>();
    Fit();
}

void OrthoCameraFit::OnUpdate() {
    if (!(fittedScreen == engine::Vec2i{engine::Screen::Width(), engine::Screen::Height()})) Fit();
}

void OrthoCameraFit::Fit() {
    const int screenWidth = engine::Screen::Width();
    const int screenHeight = engine::Screen::Height();
    // Noted before the resolution request, so OnUpdate compares against the size this fit was
    // based on.
    fittedScreen = {screenWidth, screenHeight};
    scale = (static_cast<float>(resolutionWidth) / static_cast<float>(resolutionHeight)) /
            (static_cast<float>(screenWidth) / static_cast<float>(screenHeight));

    // A screen within the design size in both directions keeps its own resolution. Otherwise one
    // side shrinks to match the aspect: 1920 x 800 has scale 0.74 and gets 960 x 400, and 1024 x
    // 768 has scale 1.33 and gets 720 x 540.
    if (screenWidth <= resolutionWidth && screenHeight <= resolutionHeight) {
        engine::Screen::SetResolution(screenWidth, screenHeight, true);
    } else {
        int width = resolutionWidth;
        int height = resolutionHeight;
        if (scale < 1)
            height = CeilEven(scale * static_cast<float>(height));
        else if (scale > 1)
            width = CeilEven(static_cast<float>(width) / scale);
        engine::Screen::SetResolution(width, height, true);
    }
    ChangeViewForOrthographicCamera();
}

// With sizes 5.4 and 9.6, a 4:3 screen needs max(5.4, 7.2) = 7.2, while a 2:1 screen needs
// max(5.4, 4.8) = 5.4.
void OrthoCameraFit::ChangeViewForOrthographicCamera() {
    if (!aspectCamera) return;
    // Half the visible height: enough for the main area's height and, through
    // the screen's aspect, for its width. (The engine's projection follows the
    // camera's settings by itself, so there is nothing else to reset.)
    aspectCamera->orthographicSize = std::max(verticalSize, horizontalSize / ScreenAspect());
}

void OrthoCameraFit::SetVerticalSize(float v) {
    if (v == 0) return;
    verticalSize = v;
    horizontalSize = v * MainAreaAspect();
    ChangeViewForOrthographicCamera();
}

void OrthoCameraFit::SetHorizontalSize(float v) {
    if (v == 0) return;
    verticalSize = v / MainAreaAspect();
    horizontalSize = v;
    ChangeViewForOrthographicCamera();
}

void OrthoCameraFit::SetMainAreaWidth(float v) {
    // The lower limit of 1 keeps the aspect's divisor above zero. A new width keeps the vertical
    // size and recomputes the horizontal one; SetMainAreaHeight does the reverse.
    mainAreaWidth = std::max(v, 1.0f);
    if (verticalSize != 0) {
        horizontalSize = verticalSize * MainAreaAspect();
        ChangeViewForOrthographicCamera();
    }
}

void OrthoCameraFit::SetMainAreaHeight(float v) {
    mainAreaHeight = std::max(v, 1.0f);
    if (horizontalSize != 0) {
        verticalSize = horizontalSize / MainAreaAspect();
        ChangeViewForOrthographicCamera();
    }
}

// Makes the shorter side 1: aspect 2 gives 2 x 1, and 0.5 gives 1 x 2. The sizes and the camera
// are left to the caller.
void OrthoCameraFit::SetMainAreaAspect(float aspect) {
    if (aspect > 1) {
        mainAreaWidth = aspect;
        mainAreaHeight = 1;
    } else {
        mainAreaWidth = 1;
        mainAreaHeight = 1 / aspect;
    }
}

void OrthoCameraFit::ResetPublicFields() {
    // The aspect has to be set first, because the horizontal size below is computed from it. With
    // no camera, or a camera size of 0, both sizes stay as they were.
    SetMainAreaAspect(ScreenAspect());
    const float size = aspectCamera ? aspectCamera->orthographicSize : 0;
    if (size != 0) {
        verticalSize = size;
        horizontalSize = size * MainAreaAspect();
        ChangeViewForOrthographicCamera();
    }
}

}  // namespace effects
