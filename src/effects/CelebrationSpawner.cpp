/*
 * Releases pooled objects below the view, first a handful together and then a steady trickle.
 * Spawn loads and registers the burst before the object, so nothing can float up whose burst the
 * pool does not know. If a load fails or there is no pool, the routine ends early and OnUpdate
 * stays idle.
 */
#include "effects/CelebrationSpawner.h"

#include "core/Constants.h"
#include "effects/ObjectPooler.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace effects {

using C = core::Constants;

BalloonSpawner::BalloonSpawner() : CelebrationSpawner(C::Balloon, C::BalloonBurst, "Balloon", "BalloonBurst", 3) {}

BubbleSpawner::BubbleSpawner() : CelebrationSpawner(C::Bubble, C::BubbleBurst, "Bubble", "BubbleBurst", 2) {}

engine::Routine CelebrationSpawner::Spawn() {
    const std::string burstPath = std::string(C::ResourceAddress::VFX) + burstName;
    const std::string objectPath = std::string(C::ResourceAddress::VFX) + objectName;
    auto burst = engine::Templates::LoadAsync(burstPath);
    co_await burst;
    ObjectPooler* pool = ObjectPooler::Instance();
    if (!pool || !burst.Result()) co_return;
    pool->AddTemplate({burstId, burstPath});
    auto object = engine::Templates::LoadAsync(objectPath);
    co_await object;
    if (!object.Result()) co_return;
    pool->AddTemplate({objectId, objectPath});
    if (const engine::Camera* camera = engine::Camera::Main()) bounds = camera->HalfExtents();
    for (int i = 0; i < 5; ++i) SpawnOne(0);
    startTime = engine::Time::Now();
    // Set last, because it lets OnUpdate begin spawning.
    loaded = true;
}

void CelebrationSpawner::SpawnOne(float z) {
    ObjectPooler* pool = ObjectPooler::Instance();
    if (!pool) return;
    // With a half height of 5.4 and belowView 3, y is -8.4.
    PooledObject* spawned = pool->Spawn(objectId, {engine::Random::Range(-bounds.x, bounds.x), -belowView - bounds.y, z}, 0);
    if (!spawned) return;
    // Runs while the object is still inactive, so its new settings are in place before it shows.
    spawned->OnSpawned();
    spawned->GetGameObject()->SetActive(true);
}

void CelebrationSpawner::OnUpdate() {
    if (!loaded) return;
    const float now = engine::Time::Now();
    if (now <= startTime + rate) return;
    SpawnOne(-1);
    // Counts from now, not from the due time, so a long frame is not made up with extra objects.
    startTime = now;
}

}  // namespace effects
