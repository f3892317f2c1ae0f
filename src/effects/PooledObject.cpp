/*
 * Tests the sprite's world box against the camera's rectangle and latches the first overlap in
 * seenInView, so an object counts as gone only after it has been visible, until ForgetView clears
 * the latch.
 */
#include "effects/PooledObject.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace effects {

bool PooledObject::LeftView(const engine::SpriteRenderer* sprite) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !sprite) return false;
    const engine::Vec2 c = camera->GetTransform().Position().xy();
    const engine::Vec2 h = camera->HalfExtents();
    const engine::Rect b = sprite->WorldBounds();
    const bool inView = b.x < c.x + h.x && b.x + b.width > c.x - h.x && b.y < c.y + h.y && b.y + b.height > c.y - h.y;
    if (inView) {
        seenInView = true;
        return false;
    }
    return seenInView;
}

}  // namespace effects
