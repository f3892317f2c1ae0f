/*
 * Moves each bubble upwards and ends it by tap, by age or by leaving the view. All of these
 * endings just deactivate the object, which makes it free for the pool again. Burst also fetches a
 * splash from that pool, and the splash rewinds itself in OnEnable because Burst does no more than
 * scale and activate it.
 */
#include "effects/Bubble.h"

#include <cmath>

#include "core/Constants.h"
#include "effects/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace effects {

void Bubble::Awake() {
    PooledObject::Awake();
    // OnSpawned leaves the order alone, so a reused bubble keeps the one it got here.
    currentOrder += 1;
    SetSortingOrder(CELEBRATION_ORDER + currentOrder);
}

void Bubble::OnSpawned() {
    const float s = engine::Random::Range(1.0f, 2.5f);
    GetTransform().SetLocalScale({s, s, 1});
    verticalSpeed = engine::Random::Range(1.0f, 3.0f);
    horizontalSpeed = engine::Random::Range(-0.5f, 0.5f);
    wind = engine::Random::Range(-1.0f, 1.0f);
    lifeTime = engine::Random::Range(5.0f, 10.0f);
    time = 0;
}

void Bubble::OnUpdate() {
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::DeltaTime();
    // The sine runs on the shared clock, so bubbles sway in step and differ by their own
    // horizontalSpeed, negative ones mirrored.
    t.SetPosition(t.Position() + engine::Vec3{wind + std::sin(engine::Time::Now()) * horizontalSpeed, verticalSpeed, 0} * dt);
    if (time > lifeTime) {
        Burst();
        return;
    }
    time += dt;
    if (LeftView(spriteRenderer)) GetGameObject()->SetActive(false);
}

void Bubble::Burst() {
    // A bubble that is already inactive makes no sound and no splash.
    if (GetGameObject()->ActiveInHierarchy()) {
        burstAudio.Play();
        if (ObjectPooler* pool = ObjectPooler::Instance())
            if (PooledObject* splash = pool->Spawn(core::Constants::BubbleBurst, GetTransform().Position(), 0)) {
                splash->GetTransform().SetLocalScale(GetTransform().LocalScale());
                splash->GetGameObject()->SetActive(true);
            }
    }
    GetGameObject()->SetActive(false);
}

void BubbleBurst::OnEnable() {
    timePassed = 0;
    if (spriteRenderer && !frames.empty()) spriteRenderer->image = frames.front();
}

void BubbleBurst::OnUpdate() {
    // The cast drops the fraction: 0.1 s at 14 per second is 1.4, so frame 1. An empty list ends
    // the splash at its first update.
    const size_t frame = static_cast<size_t>(timePassed * framesPerSecond);
    if (frame >= frames.size()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (spriteRenderer) spriteRenderer->image = frames[frame];
    timePassed += engine::Time::DeltaTime();
}

}  // namespace effects
