#pragma once
// The parts every scene of the game starts with, so each scene builder reads
// as what is special about it.
#include <string>

#include "effects/OrthoCameraFit.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace app {

// The frame dispatcher first (components made before it would never get
// their per-frame call), then the single-instance services that live for the
// whole run: the current level and the sound player.
void AddSceneServices();
// A screen-covering UI canvas.
engine::GameObject* AddCanvas();
// The game's name in bright letters with a soft shadow; returns its root.
engine::GameObject* AddTitle(engine::GameObject* canvas, engine::Vec2 position, int fontSize);

}  // namespace app
