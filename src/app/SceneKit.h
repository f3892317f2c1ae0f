#pragma once
// The program's own scene parts; every scene starts with play::StartScene.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "play/SceneStart.h"

namespace app {

// The game's name in bright letters with a soft shadow; returns its root.
engine::GameObject* AddTitle(engine::GameObject* canvas, engine::Vec2 position, int fontSize);

}  // namespace app
