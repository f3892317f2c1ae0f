#pragma once
// Position, rotation about the view axis (degrees, counter-clockwise) and scale of a
// game object, local to its parent. World values are composed on demand: the game's
// hierarchies are a few levels deep, so caching would cost more than it saves.
#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner_) : owner(owner_) {}

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (rotation of parents is not taken into
    // account: the game never scales non-uniformly under a rotated parent).
    Vec3 LossyScale() const;

    // Local point of this transform -> world, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    GameObject* GetGameObject() const { return owner; }

private:
    GameObject* owner;
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
};

// Rotates v by degrees counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace engine
