#pragma once
// The look of a level mode on the menus: placing or turning pieces, with a
// clock badge on the timed modes, each mode in a colour of its own, so a
// child who cannot read yet tells them apart.
#include <string>

#include "core/LevelMode.h"
#include "engine/GameObject.h"

namespace ui {

class Button;

namespace ModeButton {

engine::Color FaceOf(core::LevelMode mode);
// The mode's picture in the mode's colour (and the clock badge when timed) on
// `parent`; white on a face that already has the mode's colour.
void AddIcon(engine::GameObject* parent, engine::Vec2 position, float side, core::LevelMode mode,
             bool onFace = false);
// A big button in the mode's colour with the mode's picture.
Button* Add(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
            engine::Vec2 size, core::LevelMode mode);

}  // namespace ModeButton
}  // namespace ui
