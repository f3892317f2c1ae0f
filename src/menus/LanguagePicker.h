#pragma once
// The settings' language button and the list it opens: every shipped language
// written in its own language, the one spoken marked. Choosing one stores it
// and builds the home screen again in it.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace menus {

class SettingsDialog;

// The button at `position` on the dialog and, over the dialog, its list (hidden).
void AddLanguagePicker(SettingsDialog* dialog, engine::GameObject* root, engine::Vec2 position,
                       engine::Vec2 dialogSize);

}  // namespace menus
