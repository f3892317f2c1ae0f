#pragma once
// The "BlockGame" scene: a level of the current mode and board.
namespace play {

inline constexpr const char* BLOCK_GAME_SCENE = "BlockGame";

// Registers the scene and the templates it makes its objects from.
void RegisterBlockGameScene();

class LevelProgress;
// Where a saved picture's stars are kept (none: they are not kept); the
// boards' progress never takes them.
void SetPictureProgress(LevelProgress* progress);
void BuildBlockGameScene();

}  // namespace play
