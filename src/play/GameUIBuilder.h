#pragma once
// The in-game screen's objects on the game scene's canvas, and the templates
// it opens (the result dialogs and the rays behind the completed one).
namespace engine {
class GameObject;
}

namespace play {

class BlockGame;
class GameUI;

// Once at start-up, with the other templates.
void RegisterGameUITemplates();

// Builds the head-up display, the pause side panel, the countdown, the hand
// and the dialog layers on `canvas`, and connects them to the level: the
// level's screen becomes the returned GameUI. Call inside the scene builder,
// before the hooks run.
GameUI* AddGameUI(engine::GameObject* canvas, BlockGame* game);

}  // namespace play
