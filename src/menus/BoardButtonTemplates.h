#pragma once
// The templates of the board selection, under "UI/Boards/": BoardButton_0 to
// BoardButton_47, each its board's own picture drawn from the board's cells
// in the board's colour (the same drawing as in play, small), and
// LoadingIcon, the spinner that holds a place while its button is made.
// A board whose data cannot be read makes no button: its place stays empty.
#include <string>

#include "engine/GameObject.h"

namespace menus {

inline constexpr const char* LOADING_ICON_TEMPLATE = "UI/Boards/LoadingIcon";
inline constexpr float BOARD_BUTTON_WIDTH = 220;
inline constexpr float BOARD_BUTTON_HEIGHT = 140;

void RegisterBoardButtonTemplates();

// The button of one board under `parent`, or null when its board cannot be read.
engine::GameObject* BuildBoardButton(int boardIndex, engine::GameObject* parent);

}  // namespace menus
