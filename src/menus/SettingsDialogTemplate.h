#pragma once
// The settings dialog's template, registered as "UI/Dialogs/SettingsDialog".
// Call once at start-up, before the home screen opens it.
namespace menus {

void RegisterSettingsDialogTemplate();

}  // namespace menus
