#pragma once
// What the board selection holds and how its parts are wired: the six places
// with their star rows, the arrows and page toggles, the star total, the way
// home and the dialog layers.
#include "engine/GameObject.h"

namespace menus {

class SelectBoardUI;

// On a canvas that already has the sky. Registers the board button templates.
SelectBoardUI* BuildSelectBoardScreen(engine::GameObject* canvas);

}  // namespace menus
