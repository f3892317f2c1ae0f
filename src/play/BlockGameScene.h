#pragma once
// The "BlockGame" scene: a level of the current mode and board.
#include "engine/Event.h"

namespace play {

class BlockGame;

inline constexpr const char* BLOCK_GAME_SCENE = "BlockGame";

// Registers the scene and the templates it makes its objects from.
void RegisterBlockGameScene();

class LevelProgress;
// Where a saved picture's stars are kept (none: they are not kept); the
// boards' progress never takes them.
void SetPictureProgress(LevelProgress* progress);
void BuildBlockGameScene();
// Raised at the end of every build of the scene, its objects made: what a run
// adds to each level (the automatic player) joins here.
inline engine::Event<BlockGame*> OnBlockGameBuilt;

}  // namespace play
