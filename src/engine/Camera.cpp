/*
 * Registers cameras with the engine and converts between screen pixels and world units. Both
 * conversions use one scale, taken from the screen height alone, and place the camera's position
 * at the screen's centre, so each undoes the other.
 */
#include "engine/Camera.h"

#include "engine/EngineState.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* c : State().cameras)
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

int Camera::PixelWidth() const { return State().platform->ScreenSize().x; }
int Camera::PixelHeight() const { return State().platform->ScreenSize().y; }

float Camera::Aspect() const {
    const Vec2i s = State().platform->ScreenSize();
    return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // A height of 1080 pixels with orthographicSize 5.4 gives 100 pixels per unit.
    return orthographicSize > 0 ? static_cast<float>(PixelHeight()) / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float ppu = PixelsPerUnit();
    const Vec2 center{PixelWidth() * 0.5f, PixelHeight() * 0.5f};
    const Vec2 eye = GetTransform().Position().xy();
    // At that scale, on a screen 1920 wide with the camera at the origin, pixel (1060, 540)
    // becomes (1, 0).
    return {eye.x + (screen.x - center.x) / ppu, eye.y + (screen.y - center.y) / ppu, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    const Vec2 center{PixelWidth() * 0.5f, PixelHeight() * 0.5f};
    const Vec2 eye = GetTransform().Position().xy();
    return {center.x + (world.x - eye.x) * ppu, center.y + (world.y - eye.y) * ppu, world.z};
}

void Camera::Attached() { State().cameras.push_back(this); }
void Camera::Detached() { Unregister(State().cameras, this); }

}  // namespace engine
