/*
 * Moves the balloons and plays the pop of a tapped one. Each spawn draws a new random picture,
 * size and speeds, so a reused balloon starts afresh; updates then steer and move it until age,
 * leaving the view or a tap ends it. A tap takes a burst from the pool and hands it the balloon's
 * colour, order, scale and rotation. Both kinds end by going inactive, which frees them for reuse.
 */
#include "effects/Balloon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Constants.h"
#include "effects/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "core/Motion.h"

namespace effects {

void Balloon::Awake() {
    PooledObject::Awake();
    currentOrder += 1;
    SetSortingOrder(CELEBRATION_ORDER + currentOrder);  // later balloons float over earlier ones
}

// The position must be set before this runs: it becomes lastPosition, so the first update sees no
// false jump from where the balloon last ended.
void Balloon::OnSpawned() {
    engine::Transform& t = GetTransform();
    currentAngle = 90;
    lastPosition = t.Position();
    ix = engine::Random::Range(0, static_cast<int>(sprites.size()));
    if (spriteRenderer && !sprites.empty()) spriteRenderer->image = sprites[static_cast<size_t>(ix)];
    const float s = engine::Random::Range(0.7f, 1.4f);
    t.SetLocalScale({s, s, 1});
    t.SetRotation(0);
    verticalSpeed = static_cast<float>(engine::Random::Range(1, 5));
    horizontalSpeed = engine::Random::Range(-1.0f, 1.0f);
    wind = engine::Random::Range(-2.0f, 2.0f);
    // With less motion a balloon rises straight up, without sway or drift; it still pops.
    if (core::Motion::Less()) horizontalSpeed = wind = 0;
    startTime = engine::Time::Now();
}

void Balloon::OnUpdate() {
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 at = t.Position();
    const engine::Vec3 d = at - lastPosition;
    if (d.x != 0 || d.y != 0) {
        const float heading = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
        // The shorter way round, at most 2 degrees per second.
        const float delta = std::remainder(heading - currentAngle, 360.0f);
        const float step = 2 * dt;
        currentAngle += std::clamp(delta, -step, step);
    }
    // Upright is a heading of 90, so an angle of 75 is drawn as a rotation of -15. Only the drawn
    // tilt stops at 30 degrees; currentAngle itself may go further.
    t.SetRotation(std::clamp(currentAngle - 90, -30.0f, 30.0f));
    lastPosition = at;
    const float now = engine::Time::Now();
    // The sway follows the common clock, so balloons swing in step and differ only in reach and
    // side.
    t.SetPosition(at + engine::Vec3{wind + std::sin(now) * horizontalSpeed, verticalSpeed, 0} * dt);
    if (now > startTime + lifeTime || LeftView(spriteRenderer)) GetGameObject()->SetActive(false);
}

void Balloon::OnSelect(int, engine::Vec3) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    burstAudio.Play();
    engine::Transform& t = GetTransform();
    if (ObjectPooler* pool = ObjectPooler::Instance())
        if (auto* burst = dynamic_cast<BalloonBurst*>(
                pool->Spawn(core::Constants::BalloonBurst, t.Position(), t.Rotation()))) {
            // Set before OnSpawned, which picks the first frame from it. OnSpawned also zeroes
            // timePassed; without that a reused burst would vanish at its first update.
            burst->ix = ix;
            if (burst->spriteRenderer) burst->spriteRenderer->sortingOrder = SortingOrder();
            burst->GetTransform().SetLocalScale(t.LocalScale());
            burst->GetGameObject()->SetActive(true);
            burst->OnSpawned();
        }
    GetGameObject()->SetActive(false);
}

void BalloonBurst::OnSpawned() {
    timePassed = 0;
    currentScale = 1;
    frame = 0;
    if (spriteRenderer && static_cast<size_t>(ix * 4) < spriteSheet.size())
        spriteRenderer->image = spriteSheet[static_cast<size_t>(ix * 4)];
}

void BalloonBurst::OnUpdate() {
    engine::Transform& t = GetTransform();
    const engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x * currentScale, s.y * currentScale, 1});  // the growth compounds
    // At 0.2 s, 0.2 * 12 = 2.4 gives frame 2; for ix 3 that is picture 2 + 3 * 4 = 14.
    frame = static_cast<int>(timePassed * 12) % 4;
    const size_t index = static_cast<size_t>(frame + ix * 4);
    if (spriteRenderer && index < spriteSheet.size()) spriteRenderer->image = spriteSheet[index];
    if (timePassed > liveTime) GetGameObject()->SetActive(false);
    timePassed += engine::Time::DeltaTime();
    currentScale += 0.1f * engine::Time::DeltaTime();
}

}  // namespace effects
