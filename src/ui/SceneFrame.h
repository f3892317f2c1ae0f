#pragma once
// What every scene of the game starts with, in one place for the menus, the
// game scene and the program's own scenes.
#include "engine/GameObject.h"

namespace ui {

// The frame dispatcher first (components made before it would never get
// their per-frame call), then the single-instance services that live for the
// whole run: the current level and the sound player. When an earlier scene
// made them, these copies step aside.
void AddSceneServices();
// A screen-covering UI canvas.
engine::GameObject* AddCanvas();

}  // namespace ui
