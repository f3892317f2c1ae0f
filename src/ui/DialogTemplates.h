#pragma once
// The templates of the shared dialogs, registered under "UI/Dialogs/":
// MessageDialog, FreeCoinsDialog, StoreDialog, ExitDialog, MoveTipDialog and
// MoveRotateTipDialog. Call once at start-up, before any screen opens one.
namespace ui {

void RegisterDialogTemplates();

}  // namespace ui
