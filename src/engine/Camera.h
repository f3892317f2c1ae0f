#pragma once
// The orthographic camera: looks down the view axis at its object's x and y.
// orthographicSize is half the visible height in world units; the visible width
// follows the screen's aspect.
#include "engine/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.4f;
    Color background = Color::Black();

    // The first enabled camera on an active object, in creation order; null if none.
    static Camera* Main();

    float Aspect() const;  // screen width / height
    int PixelWidth() const;
    int PixelHeight() const;
    float PixelsPerUnit() const;  // screen pixels per world unit
    Vec2 HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }

    // Screen pixels (lower-left origin) <-> world units; z passes through.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void Attached() override;
    void Detached() override;
};

}  // namespace engine
