#pragma once
// The "BlockGame" scene: a level of the chosen mode and board.
#include "engine/Event.h"

namespace ui {
class Level;
}

namespace play {

class BlockGame;
class PieceKeys;

inline constexpr const char* BLOCK_GAME_SCENE = "BlockGame";

// Where the scene learns which level to play: the menus' choice, read once
// when the scene is built (the program passes ui::Level::Instance).
using ChosenLevel = ui::Level* (*)();

// Registers the scene and the templates it makes its objects from.
void RegisterBlockGameScene(ChosenLevel chosen);

class LevelProgress;
// Where a saved picture's stars are kept (none: they are not kept); the
// boards' progress never takes them.
void SetPictureProgress(LevelProgress* progress);
void BuildBlockGameScene(ChosenLevel chosen);
// Raised at the end of every build of the scene, its objects made: what a run
// adds to each level (the automatic player) joins here.
inline engine::Event<BlockGame*, PieceKeys*> OnBlockGameBuilt;

}  // namespace play
