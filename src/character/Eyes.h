#pragma once
// The eyes of a picture character: pupils that rest at their own points, glide
// towards a target, circle when dizzy. Positions: local = relative to the
// pupil's parent, world = the scene's. The moods drive the eyes once per frame.
#include <vector>

#include "core/BaseComponent.h"
#include "engine/Transform.h"

namespace character {

enum class EyeState { Open = 0, Closed = 1 };

class Eyes : public core::BaseComponent {
public:
    std::vector<engine::Transform*> pupils;  // configured
    EyeState state = EyeState::Open;
    float blinkRate = 0;
    float time = 0;
    float blinkRateMin = 0.25f;
    float blinkRateMax = 5;
    float speed = 1;  // local units per second; radians per second when dizzy
    std::vector<engine::Vec3> origins;
    float radius = 0.5f;

    engine::Vec3 CenterPoint() const { return centerPoint; }
    void SetCenterPoint(engine::Vec3 p) { centerPoint = p; }

    // Takes the rest positions and the centre from the configured pupils.
    void Awake() override;

    void LookStraight();
    void LookStraight(float dt);
    void LookAtTarget(const engine::Transform* target, float dt);
    void LookAtTarget(engine::Vec3 target, float dt);
    void Dizziness(float dt);

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Blink(float dt) = 0;
    virtual void SetPupils(const char*) {}
    virtual void SetEyesScale(float) {}

protected:
    void MoveTowards(size_t pupil, engine::Vec3 goal, float dt);

private:
    engine::Vec3 centerPoint;
};

// Eyes whose lids are one element covering every pupil.
class UnitedEyes : public Eyes {
public:
    engine::GameObject* lids = nullptr;  // configured

    void Open() override;
    void Close() override;
    // Open for blinkRate seconds, closed for 0.2 s.
    void Blink(float dt) override;
};

}  // namespace character
