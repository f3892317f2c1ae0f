#pragma once
// The effect templates ("VFX/Balloon", "VFX/BalloonBurst", "VFX/Bubble",
// "VFX/BubbleBurst", "VFX/Square") and the builders that place the pool and
// the spawners in a scene.
#include "engine/GameObject.h"

namespace effects {

class BalloonSpawner;
class BubbleSpawner;
class SquareSpawner;
class ObjectPooler;

inline constexpr const char* SQUARE_TEMPLATE = "VFX/Square";

void RegisterEffectTemplates();
// The scene's pool, made when there is none yet.
ObjectPooler* AddObjectPooler();

struct Celebrations {
    BalloonSpawner* balloons = nullptr;
    BubbleSpawner* bubbles = nullptr;
};
// The balloon and bubble spawners of a game scene (idle until Spawn()).
Celebrations AddCelebrations(engine::GameObject* parent = nullptr);
// Squares drifting up the view, behind whatever the scene draws.
SquareSpawner* AddSquareSpawner(engine::GameObject* parent = nullptr);

}  // namespace effects
