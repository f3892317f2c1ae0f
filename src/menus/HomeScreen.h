#pragma once
// What the home screen holds and how its parts are wired: the strip of mode
// pages with its arrows and dots, the corner buttons and the dialog layers.
#include "engine/GameObject.h"

namespace menus {

class HomeUI;

// On a canvas that already has the sky and the title.
HomeUI* BuildHomeScreen(engine::GameObject* canvas);

}  // namespace menus
