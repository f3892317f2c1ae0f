/*
 * Enters sprites in the engine's draw list while attached, and works out the upright world box
 * around a scaled, turned sprite.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>

#include "engine/EngineState.h"

namespace engine {

// Case-sensitive; an unknown name gives nullopt, not Default.
std::optional<SortingLayer> SortingLayerFromName(std::string_view name) {
    if (name == "Background") return SortingLayer::Background;
    if (name == "Default") return SortingLayer::Default;
    if (name == "Foreground") return SortingLayer::Foreground;
    return std::nullopt;
}

Rect SpriteRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    const Vec3 s = t.LossyScale();
    // Extents drop the scale's sign; the shift keeps it, so mirroring moves the centre across the
    // pivot.
    const Vec2 half{size.x * std::abs(s.x) * 0.5f, size.y * std::abs(s.y) * 0.5f};
    // The quad's centre sits off the object's position when the pivot is not central.
    const Vec2 shift{(0.5f - pivot.x) * size.x * s.x, (0.5f - pivot.y) * size.y * s.y};
    const float angle = t.Rotation();
    const Vec2 center = t.Position().xy() + Rotate(shift, angle);
    const float r = angle * DEG_TO_RAD, c = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    // Half extents {1, 0.5} turned 90 degrees give about {0.5, 1}.
    const Vec2 ext{half.x * c + half.y * sn, half.x * sn + half.y * c};
    return {center.x - ext.x, center.y - ext.y, ext.x * 2, ext.y * 2};
}

// EngineState::Draw follows these raw pointers, so Detached must remove this one.
void SpriteRenderer::Attached() { State().sprites.push_back(this); }
void SpriteRenderer::Detached() { Unregister(State().sprites, this); }

}  // namespace engine
