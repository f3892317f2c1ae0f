#pragma once
// The root of a UI tree, drawn over the world. Its rectangle covers the screen.
// Scale rule: one canvas unit is min(screenWidth / 960, screenHeight / 540) pixels,
// so the 960 x 540 reference layout always fits whole; a wider or taller screen
// gets more canvas units on that side (2340 x 1080 -> 1170 x 540 units).
#include <vector>

#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 960;
    static constexpr float REFERENCE_HEIGHT = 540;

    int sortingOrder = 0;  // canvases draw and take touches in this order (higher on top)

    float ScaleFactor() const;  // pixels per canvas unit
    Vec2 Size() const;          // canvas units

    // Every canvas of the scene, in the order they were made.
    static const std::vector<Canvas*>& All();

    void Attached() override;
    void Detached() override;
};

}  // namespace engine
