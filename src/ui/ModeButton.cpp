#include "ui/ModeButton.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "ui/Button.h"
#include "ui/UiKit.h"

namespace ui::ModeButton {
namespace {

const char* PictureOf(core::LevelMode mode) {
    return core::IsRotatable(mode) ? "sprites/ui/mode_turn.svg" : "sprites/ui/mode_place.svg";
}

// A small clock at the upper right of a picture of `side` centred on `pictureCentre`.
void AddClockBadge(engine::GameObject* parent, engine::Vec2 pictureCentre, float side) {
    const float badge = side * 0.5f;
    UiKit::AddIcon("Clock", parent, pictureCentre + engine::Vec2{side * 0.5f, side * 0.3f}, {badge, badge},
                   "sprites/ui/clock.svg");
}

}  // namespace

engine::Color FaceOf(core::LevelMode mode) {
    switch (mode) {
        case core::LevelMode::Normal: return UiKit::GREEN;
        case core::LevelMode::Hard: return UiKit::BLUE;
        case core::LevelMode::NormalTimed: return {1.0f, 0.62f, 0.16f, 1};
        case core::LevelMode::HardTimed: return {0.62f, 0.42f, 0.85f, 1};
    }
    return UiKit::GREEN;
}

void AddIcon(engine::GameObject* parent, engine::Vec2 position, float side, core::LevelMode mode, bool onFace) {
    // The picture is white for the buttons; on a light panel it takes the mode's colour.
    engine::Image* picture = UiKit::AddIcon("Mode", parent, position, {side, side}, PictureOf(mode));
    if (!onFace) picture->color = FaceOf(mode);
    if (core::IsTimed(mode)) AddClockBadge(parent, position, side);
}

Button* Add(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
            engine::Vec2 size, core::LevelMode mode) {
    Button* button = UiKit::AddButton(name, parent, anchor, position, size, FaceOf(mode), PictureOf(mode));
    // The button draws its picture at 0.62 of its shorter side, centred.
    if (core::IsTimed(mode)) AddClockBadge(button->GetGameObject(), {}, std::min(size.x, size.y) * 0.62f);
    return button;
}

}  // namespace ui::ModeButton
