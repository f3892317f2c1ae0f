#pragma once
// The level's celebration as one of the effects' spawners: BlockGame starts
// it 3 s after a finished board, and the spawner's routine runs from there.
#include "effects/CelebrationSpawner.h"
#include "engine/Component.h"
#include "play/LevelServices.h"

namespace play {

class CelebrationLink : public engine::Component, public Celebration {
public:
    effects::CelebrationSpawner* spawner = nullptr;  // configured; lives in the same scene

    engine::Routine Spawn() override;
};

// Places the pool and both spawners in the game scene and hands them to the level.
class BlockGame;
void AddCelebrations(BlockGame* game);

}  // namespace play
