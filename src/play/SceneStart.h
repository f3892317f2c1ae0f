#pragma once
// What every scene of the game starts with: the frame dispatcher and the
// run's single instances, the camera over the sky, and a screen-covering UI
// canvas. The game scene, the menus and the program's own scenes all begin
// here, so each builder reads as what is its own. It lives in play, the
// lowest layer that sees both the ui and the effects.
#include "engine/GameObject.h"

namespace play {

// Returns the canvas.
engine::GameObject* StartScene();

}  // namespace play
