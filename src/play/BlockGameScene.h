#pragma once
// The "BlockGame" scene: a level of the current mode and board.
namespace play {

inline constexpr const char* BLOCK_GAME_SCENE = "BlockGame";

// Registers the scene and the templates it makes its objects from.
void RegisterBlockGameScene();
void BuildBlockGameScene();

}  // namespace play
