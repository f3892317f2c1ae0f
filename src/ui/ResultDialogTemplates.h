#pragma once
// The templates of the two result dialogs, registered under "UI/Dialogs/":
// LevelCompletedDialog and LevelFailedDialog. Call once at start-up.
namespace ui {

void RegisterResultDialogTemplates();

}  // namespace ui
