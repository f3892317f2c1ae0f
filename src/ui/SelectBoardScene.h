#pragma once
// "SelectBoard" until the board selection proper arrives: the chosen mode, the
// number of the first board of it not yet passed and a big play button that
// starts it, and a home button (and the back key) that lead back to
// "MainMenu", so the buttons that come here never end in a dead end.
namespace ui {

void BuildSelectBoardScene();

}  // namespace ui
