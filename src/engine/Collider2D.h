#pragma once
// Touch areas: point-overlap shapes in the object's own coordinates (they follow its
// position, rotation and scale). No physics: the game only asks what lies under a
// finger.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset;  // centre of the shape in the object's coordinates

    // Enabled, object active, and the world point inside the shape.
    bool OverlapPoint(Vec2 world) const;

    void Attached() override;
    void Detached() override;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    bool ContainsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(Vec2 p) const override;
};

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;  // outline, any winding, relative to offset

protected:
    bool ContainsLocal(Vec2 p) const override;
};

namespace Physics2D {
inline constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
inline constexpr uint32_t IGNORE_RAYCAST_LAYER = 2;
// Every layer except layer 2, the usual default of touch queries.
inline constexpr uint32_t DEFAULT_RAYCAST_LAYERS = ~(1u << IGNORE_RAYCAST_LAYER);
inline constexpr int MAX_HITS = 64;

// Fills results with the colliders under the world point whose object's layer is
// in layerMask, in creation order, at most results.size(); returns the count.
int OverlapPoint(Vec2 point, std::span<Collider2D*> results, uint32_t layerMask = DEFAULT_RAYCAST_LAYERS);
}  // namespace Physics2D

}  // namespace engine
