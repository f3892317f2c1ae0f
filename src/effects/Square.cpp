/*
 * Runs the drifting squares and the spawner that keeps their number up. The two sides meet only
 * through the static events: a square announces its spawn and its vanishing, and the spawner turns
 * these into count. The spawner must therefore be subscribed before it makes its first squares.
 * Squares come from the pool and return to it by going inactive.
 */
#include "effects/Square.h"

#include "core/Constants.h"
#include "effects/ObjectPooler.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "core/Motion.h"

namespace effects {

void Square::OnSpawned() {
    const float s = engine::Random::Range(data.scaleMin, data.scaleMax);
    GetTransform().SetLocalScale({s, s, 1});
    if (spriteRenderer) {
        if (!data.sprites.empty())
            spriteRenderer->image = data.sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(data.sprites.size())))];
        spriteRenderer->color = data.color;
    }
    verticalSpeed = engine::Random::Range(data.moveSpeedMin, data.moveSpeedMax);
    rotationSpeed = engine::Random::Range(data.rotationSpeedMin, data.rotationSpeedMax);
    OnSpawnedEvent.Invoke();
}

void Square::OnUpdate() {
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::DeltaTime();
    t.SetRotation(t.Rotation() + rotationSpeed * dt);
    t.SetPosition(t.Position() + engine::Vec3{0, verticalSpeed * dt, 0});
    // The event goes with the deactivation: without it count would stay too high and the spawner
    // would stop short of maxCount.
    if (LeftView(spriteRenderer)) {
        OnVanishedEvent.Invoke();
        GetGameObject()->SetActive(false);
    }
}

void SquareSpawner::OnEnable() {
    Square::OnSpawnedEvent.Subscribe([this] { ++count; }, this);
    Square::OnVanishedEvent.Subscribe([this] { --count; }, this);
}

// The handlers capture this, so they must go before the spawner does; the static events outlive
// it.
void SquareSpawner::OnDisable() {
    Square::OnSpawnedEvent.Unsubscribe(this);
    Square::OnVanishedEvent.Unsubscribe(this);
}

void SquareSpawner::SpawnAt(engine::Vec3 position) {
    ObjectPooler* pool = ObjectPooler::Instance();
    if (!pool) return;
    if (PooledObject* square = pool->Spawn(core::Constants::Square, position, 0)) {
        square->OnSpawned();
        square->GetGameObject()->SetActive(true);
    }
}

void SquareSpawner::Start() {
    if (core::Motion::Less()) return;  // nothing drifts behind the screen at all
    // Registered before the first SpawnAt, since the pool returns null for an unknown id.
    if (ObjectPooler* pool = ObjectPooler::Instance()) pool->AddTemplate({core::Constants::Square, squareTemplate});
    if (const engine::Camera* camera = engine::Camera::Main()) bounds = camera->HalfExtents();
    // The first ten are scattered over the whole view, so it is not empty at first; later ones
    // enter from below.
    for (int i = 0; i < 10; ++i)
        SpawnAt({engine::Random::Range(-bounds.x, bounds.x), engine::Random::Range(-bounds.y, bounds.y), 0});
    startTime = engine::Time::Now();
}

void SquareSpawner::OnUpdate() {
    // startTime stands still while the limit holds, so a freed place is usually filled at once
    // rather than after another wait.
    if (count >= maxCount || core::Motion::Less()) return;
    const float now = engine::Time::Now();
    if (now <= startTime + rate) return;
    SpawnAt({engine::Random::Range(-bounds.x, bounds.x), -2 - bounds.y, 0});
    startTime = now;
}

}  // namespace effects
