#pragma once
// The one place that wires the game's scenes: each is a builder registered by
// name; the first scene is the loading screen.
namespace app {

inline constexpr const char* FIRST_SCENE = "Loading";
// Shown instead of everything when another copy of the game holds the data folder.
inline constexpr const char* ALREADY_OPEN_SCENE = "AlreadyOpen";

void RegisterScenes();

// Builders, one per file.
void BuildLoadingScene();
void BuildMainMenuScene();
void BuildSelectBoardScene();
void BuildAlreadyOpenScene();

}  // namespace app
