/*
 * Composes world position, rotation and scale by recursing up the parent chain on each call, so a
 * moved parent shows in the next read. The world setters solve the same sums backwards and store a
 * local value. They divide out the parent's current placement, so place a parent before its
 * children.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

namespace {
const Transform* ParentTransform(const Transform& t) {
    GameObject* p = t.GetGameObject()->Parent();
    return p ? &p->GetTransform() : nullptr;
}
}  // namespace

Vec3 Transform::Position() const {
    const Transform* p = ParentTransform(*this);
    if (!p) return localPosition;
    const Vec3 ps = p->LossyScale();
    // Scale, then rotate, then offset; the inverse undoes these in reverse. Parent at (10, 0),
    // scale 2, turned 90 degrees: local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    const Vec2 xy = p->Position().xy() + Rotate({localPosition.x * ps.x, localPosition.y * ps.y}, p->Rotation());
    return {xy, p->Position().z + localPosition.z * ps.z};
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = ParentTransform(*this);
    if (!p) {
        localPosition = world;
        return;
    }
    const Vec3 ps = p->LossyScale();
    const Vec2 local = p->InverseTransformPoint(world.xy());
    // A parent flattened to zero scale has no inverse; the local value becomes 0, not a division
    // by zero.
    localPosition = {local, ps.z != 0 ? (world.z - p->Position().z) / ps.z : 0};
}

float Transform::Rotation() const {
    const Transform* p = ParentTransform(*this);
    return p ? p->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = ParentTransform(*this);
    localRotation = p ? worldDegrees - p->Rotation() : worldDegrees;
}

Vec3 Transform::LossyScale() const {
    const Transform* p = ParentTransform(*this);
    if (!p) return localScale;
    const Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const Vec3 s = LossyScale();
    return Position().xy() + Rotate({local.x * s.x, local.y * s.y}, Rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Vec3 s = LossyScale();
    const Vec2 v = Rotate(world - Position().xy(), -Rotation());
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0};
}

}  // namespace engine
