#pragma once
// Building blocks of the game's screens and dialogs, in one friendly look:
// soft rounded panels, big round-cornered buttons a small finger hits easily,
// bold labels. Template and scene builders use these so every dialog looks
// like it belongs to the same game.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace ui {

class BaseUI;
class Button;
class GrownUpButton;

namespace UiKit {

// The smallest side of anything a child is meant to press, in canvas units.
inline constexpr float MIN_TOUCH_SIZE = 64;

inline constexpr engine::Color PANEL{1.0f, 0.97f, 0.9f, 1};         // warm cream
inline constexpr engine::Color PANEL_EDGE{1.0f, 0.72f, 0.3f, 1};    // orange rim
inline constexpr engine::Color INK{0.17f, 0.23f, 0.4f, 1};          // text
inline constexpr engine::Color GREEN{0.24f, 0.77f, 0.36f, 1};       // go, yes, watch
inline constexpr engine::Color RED{1.0f, 0.36f, 0.36f, 1};          // close, no
inline constexpr engine::Color BLUE{0.12f, 0.71f, 0.91f, 1};

// A UI object with its rectangle, centred on `anchor` (0..1 of the parent)
// and moved by `position` canvas units (the engine's, named here too).
using engine::AddRect;
// A rounded rectangle drawn from SVG at its own size, so corners stay round.
std::string RoundedRectSvg(engine::Vec2 size, float radius, engine::Color fill, engine::Color edge,
                           float edgeWidth);
// A dialog's root: the rounded panel with a soft drop shadow.
engine::Image* AddPanel(const std::string& name, engine::GameObject* parent, engine::Vec2 size);
engine::Text* AddLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, int fontSize, const std::string& text = "");
engine::Image* AddIcon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, const std::string& spritePath);
// The look of a button (face, icon, optional caption) without its behaviour,
// for controls of their own kind. Its size is never below MIN_TOUCH_SIZE.
engine::GameObject* AddButtonFace(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, engine::Color face,
                                  const std::string& iconPath, const std::string& caption = "");
// A coloured round-cornered button with an icon (and optional caption) that
// clicks when pressed. Its size is never below MIN_TOUCH_SIZE.
Button* AddButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                  engine::Vec2 size, engine::Color face, const std::string& iconPath,
                  const std::string& caption = "");
// The same button for grown-ups only: it presses after a 3-second hold, and
// a dashed ring round it (which fills while held) marks it as such.
GrownUpButton* AddGrownUpButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color face,
                                const std::string& iconPath, const std::string& caption = "");
// A dialog's red close button on its panel's top-right corner, half outside,
// so it is found in the same place on every dialog.
Button* AddCornerClose(engine::GameObject* panel, engine::Vec2 panelSize);

// The dialog layers of a screen on its canvas: the panel dialogs are made in,
// the shade under them (hidden), and the curtain over everything (hidden).
// Wires them and the window and toggle sounds into `screen`.
void AddDialogLayers(BaseUI* screen, engine::GameObject* canvas);

}  // namespace UiKit
}  // namespace ui
