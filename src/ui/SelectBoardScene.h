#pragma once
// "SelectBoard" until the board selection proper arrives: the scene's title
// and a big home button (and the back key) that lead back to "MainMenu", so
// the buttons that come here never end in a dead end.
namespace ui {

void BuildSelectBoardScene();

}  // namespace ui
