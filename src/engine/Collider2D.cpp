/*
 * Finds the colliders under a world point. The query filters the registered colliders by layer,
 * and each one brings the point into its object's coordinates, less its offset, so the shape tests
 * can ignore position, rotation and scale.
 */
#include "engine/Collider2D.h"

#include "engine/EngineState.h"

namespace engine {

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!IsActiveAndEnabled()) return false;
    return ContainsLocal(GetTransform().InverseTransformPoint(world) - offset);
}

void Collider2D::Attached() { State().colliders.push_back(this); }
void Collider2D::Detached() { Unregister(State().colliders, this); }

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const { return p.SqrMagnitude() <= radius * radius; }

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
    // Even-odd crossing test.
    bool inside = false;
    const size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i], b = points[j];
        // Only an edge whose ends lie on different sides of p.y counts, so the division never
        // meets a zero height. Each crossing to the right of p flips the result.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

namespace Physics2D {
int OverlapPoint(Vec2 point, std::span<Collider2D*> results, uint32_t layerMask) {
    int count = 0;
    for (Collider2D* c : State().colliders) {
        if (static_cast<size_t>(count) >= results.size()) break;
        if (!(layerMask & (1u << c->GetGameObject()->Layer()))) continue;
        if (c->OverlapPoint(point)) results[static_cast<size_t>(count++)] = c;
    }
    return count;
}
}  // namespace Physics2D

}  // namespace engine
