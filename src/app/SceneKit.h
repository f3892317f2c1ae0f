#pragma once
// The parts every scene of the game starts with, so each scene builder reads
// as what is special about it.
#include <string>

#include "effects/OrthoCameraFit.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/SceneFrame.h"

namespace app {

// The dispatcher and the run's services, and a screen-covering canvas.
using ui::AddCanvas;
using ui::AddSceneServices;
// The game's name in bright letters with a soft shadow; returns its root.
engine::GameObject* AddTitle(engine::GameObject* canvas, engine::Vec2 position, int fontSize);

}  // namespace app
