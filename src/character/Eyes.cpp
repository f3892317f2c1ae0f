/*
 * Moves and blinks a set of pupils. Awake records where each pupil rests, and the look and
 * dizziness methods work out a goal around that point and glide towards it through MoveTowards.
 * The pupils must be configured before Awake, since one without a recorded origin is not moved.
 * Blink runs its own timer and swaps between pupils and lids.
 */
#include "character/Eyes.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace character {

void Eyes::Awake() {
    BaseComponent::Awake();
    origins.clear();
    engine::Vec3 sum;
    for (const engine::Transform* pupil : pupils) {
        origins.push_back(pupil->LocalPosition());
        sum += pupil->Position();
    }
    // With no pupils the centre keeps its value and the division by zero is avoided.
    if (!pupils.empty()) centerPoint = sum * (1.0f / static_cast<float>(pupils.size()));
    blinkRate = engine::Random::Range(blinkRateMin, blinkRateMax);
    time = 0;
}

void Eyes::MoveTowards(size_t i, engine::Vec3 goal, float dt) {
    engine::Transform* pupil = pupils[i];
    const engine::Vec3 at = pupil->LocalPosition();
    const engine::Vec3 d = goal - at;
    const float distance = d.Magnitude();
    // At speed 3 and dt 0.02 the step is 0.06, so a pupil 0.3 from its goal covers a fifth of the
    // way.
    const float step = speed * dt;
    // Stops on the goal: never past it.
    pupil->SetLocalPosition(distance <= step || distance == 0 ? goal : at + d * (step / distance));
}

void Eyes::LookStraight() {
    for (size_t i = 0; i < pupils.size() && i < origins.size(); ++i) pupils[i]->SetLocalPosition(origins[i]);
}

void Eyes::LookStraight(float dt) {
    for (size_t i = 0; i < pupils.size() && i < origins.size(); ++i) MoveTowards(i, origins[i], dt);
}

void Eyes::LookAtTarget(const engine::Transform* target, float dt) {
    if (target) LookAtTarget(target->Position(), dt);
}

void Eyes::LookAtTarget(engine::Vec3 target, float dt) {
    for (size_t i = 0; i < pupils.size() && i < origins.size(); ++i) {
        const engine::Vec2 p = pupils[i]->InverseTransformPoint(target.xy());
        // A target (nearly) on the pupil gives no direction to look in.
        if (p.SqrMagnitude() <= 0.1f) continue;
        // Only the direction counts, not the distance: p = (3, 4) with radius 0.5 gives (0.3,
        // 0.4), added to the rest point.
        const engine::Vec2 towards = p / p.Magnitude() * radius;
        MoveTowards(i, origins[i] + engine::Vec3{towards.x, towards.y, 0}, dt);
    }
}

void Eyes::Dizziness(float dt) {
    // The angle comes from the clock, so the circling keeps its pace whatever the frame rate; at
    // speed 10 a turn takes about 0.63 seconds.
    const float theta = engine::Time::Now() * speed;
    const float c = radius * std::cos(theta), s = radius * std::sin(theta);
    for (size_t i = 0; i < pupils.size() && i < origins.size(); ++i) {
        const engine::Vec3 o = origins[i];
        // Neighbours circle half a turn apart.
        const engine::Vec3 goal = i % 2 == 0 ? engine::Vec3{o.x + c, o.y - s, 0} : engine::Vec3{o.x - c, o.y + s, 0};
        MoveTowards(i, goal, dt);
    }
}

void UnitedEyes::Open() {
    if (lids) lids->SetActive(false);
    for (engine::Transform* pupil : pupils) pupil->GetGameObject()->SetActive(true);
    state = EyeState::Open;
}

void UnitedEyes::Close() {
    if (lids) lids->SetActive(true);
    for (engine::Transform* pupil : pupils) pupil->GetGameObject()->SetActive(false);
    state = EyeState::Closed;
}

void UnitedEyes::Blink(float dt) {
    time += dt;
    // The timer isn't reset on closing, so both limits count from the last opening: with blinkRate
    // 2 the eyes close after 2 seconds and open after 2.2.
    if (state == EyeState::Closed && time > blinkRate + 0.2f) {
        Open();
        time = 0;
        blinkRate = engine::Random::Range(blinkRateMin, blinkRateMax);
    }
    // Just after reopening, time is 0, so this can't close the eyes again in the same call.
    if (state == EyeState::Open && time > blinkRate) Close();
}

}  // namespace character
