/*
 * Assembles panels, labels, icons and buttons from plain rectangles, with the rounded shapes drawn
 * as SVG text made for the exact size. The builders stack: both kinds of button start from the
 * same face, which itself is made of an icon and an optional label, and the corner close is an
 * ordinary button at a computed place. Each builder creates its object under the given parent and
 * hands back the part a caller is likely to adjust. The order of creation matters, because
 * siblings made later are drawn over earlier ones.
 */
#include "ui/UiKit.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/GrownUpButton.h"
#include "ui/ScreenTransition.h"

namespace ui::UiKit {
namespace {

// SVG colour text. Each channel is clamped to 0..1 and rounded to the nearest step: 0.72 gives
// 183.6, then 184, written B8. Alpha is left out, so transparency has to come from the image's own
// colour. The eight characters are the hash, six digits and the closing zero.
std::string Hex(engine::Color c) {
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

engine::Color Darker(engine::Color c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }

engine::Image* AddFullScreenImage(const std::string& name, engine::GameObject* parent, engine::Color color) {
    // The zero size is only a placeholder: Stretch makes the rectangle follow its parent.
    engine::GameObject* object = AddRect(name, parent, {0.5f, 0.5f}, {}, {0, 0});
    object->Rect()->Stretch();
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

}  // namespace

std::string RoundedRectSvg(engine::Vec2 size, float radius, engine::Color fill, engine::Color edge,
                           float edgeWidth) {
    char svg[512];
    // A stroke is centred on the outline, so the rectangle moves in by half its width to keep the
    // rim within the picture. With a rim of 8 on 600 x 400, it starts at 4,4 and measures 592 x
    // 392.
    const float inset = edgeWidth * 0.5f;
    std::snprintf(svg, sizeof svg,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%g' height='%g' viewBox='0 0 %g %g'>"
                  "<rect x='%g' y='%g' width='%g' height='%g' rx='%g' fill='%s' stroke='%s' stroke-width='%g'/>"
                  "</svg>",
                  size.x, size.y, size.x, size.y, inset, inset, size.x - edgeWidth, size.y - edgeWidth, radius,
                  Hex(fill).c_str(), Hex(edge).c_str(), edgeWidth);
    return svg;
}

// Returns the picture on Face, not the root: Face and Shadow are both children of the root, and
// the root carries no picture of its own.
engine::Image* AddPanel(const std::string& name, engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* root = AddRect(name, parent, {0.5f, 0.5f}, {}, size);
    // The shadow is a sibling drawn first inside the root's own rectangle.
    engine::GameObject* shadow = AddRect("Shadow", root, {0.5f, 0.5f}, {6, -8}, size);
    auto* shadowImage = shadow->AddComponent<engine::Image>();
    // Drawn in opaque black, since Hex drops alpha; the image colour below thins it to 18 percent.
    // The rim has the fill's colour and next to no width, so it does not show.
    shadowImage->sprite.svgText = RoundedRectSvg(size, 36, {0, 0, 0, 1}, {0, 0, 0, 1}, 0.01f);
    shadowImage->color = {1, 1, 1, 0.18f};
    shadowImage->raycastTarget = false;
    engine::GameObject* face = AddRect("Face", root, {0.5f, 0.5f}, {}, size);
    auto* image = face->AddComponent<engine::Image>();
    image->sprite.svgText = RoundedRectSvg(size, 36, PANEL, PANEL_EDGE, 8);
    return image;
}

engine::Text* AddLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, int fontSize, const std::string& text) {
    auto* label = AddRect(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->bold = true;
    label->color = INK;
    label->wrap = true;
    label->SetText(text);
    return label;
}

engine::Image* AddIcon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                       engine::Vec2 size, const std::string& spritePath) {
    auto* icon = AddRect(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<engine::Image>();
    // The path may be empty when the caller supplies SVG text afterwards, as the ring of a
    // grown-up button does.
    icon->sprite.path = spritePath;
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return icon;
}

engine::GameObject* AddButtonFace(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size, engine::Color face,
                                  const std::string& iconPath, const std::string& caption) {
    // Raised to the minimum before anything is derived from it, so that shape and icon fit the
    // real size. A request for 40 x 100 becomes 64 x 100, with a corner radius of 22.4 and an icon
    // side of 39.68.
    size = {std::max(size.x, MIN_TOUCH_SIZE), std::max(size.y, MIN_TOUCH_SIZE)};
    engine::GameObject* object = AddRect(name, parent, anchor, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite.svgText = RoundedRectSvg(size, std::min(size.x, size.y) * 0.35f, face, Darker(face), 6);
    const float iconSide = std::min(size.x, size.y) * 0.62f;
    if (caption.empty()) {
        AddIcon("Icon", object, {}, {iconSide, iconSide}, iconPath);
    } else {
        // The icon is centred in a square at the left end and the caption takes the rest. At 300 x
        // 100 the icon sits at x = -100 and the label, 200 wide and centred at 50, runs from -50
        // to 150. A captioned button must therefore be wider than it is high.
        const float iconX = -size.x * 0.5f + size.y * 0.5f;
        AddIcon("Icon", object, {iconX, 0}, {iconSide, iconSide}, iconPath);
        engine::Text* label = AddLabel("Caption", object, {size.y * 0.5f, 0}, {size.x - size.y, size.y}, 34, caption);
        label->color = engine::Color::White();
    }
    return object;
}

Button* AddButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                  engine::Vec2 size, engine::Color face, const std::string& iconPath, const std::string& caption) {
    auto* button = AddButtonFace(name, parent, anchor, position, size, face, iconPath, caption)->AddComponent<Button>();
    button->clickAudio = {"sounds/click.wav", 1};
    return button;
}

GrownUpButton* AddGrownUpButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size, engine::Color face,
                                const std::string& iconPath, const std::string& caption) {
    engine::GameObject* face_ = AddButtonFace(name, parent, anchor, position, size, face, iconPath, caption);
    auto* button = face_->AddComponent<GrownUpButton>();
    button->clickAudio = {"sounds/click.wav", 1};
    // Read back from the object because AddButtonFace may have enlarged the requested size.
    const engine::Vec2 faceSize = face_->Rect()->sizeDelta;
    // Round the icon: the whole of a square button, the left end of a wide one with a caption.
    const float side = std::min(faceSize.x, faceSize.y) + 22;
    // The same centre as the icon's in AddButtonFace; change the two together or the ring slips
    // off the icon.
    const engine::Vec2 at = caption.empty() ? engine::Vec2{} : engine::Vec2{-faceSize.x * 0.5f + faceSize.y * 0.5f, 0};
    engine::Image* ring = AddIcon("Ring", face_, at, {side, side}, "");
    ring->raycastTarget = false;
    ring->sprite.svgText = GrownUpButton::RingSvg(side, 0);
    button->ring = ring;
    return button;
}

Button* AddCornerClose(engine::GameObject* panel, engine::Vec2 panelSize) {
    constexpr float CLOSE_SIZE = 80;
    // The centre lies 24 units in from both edges. On a 600 x 400 panel that is 276,176, so the
    // button reaches 16 units past the right and top edges.
    return AddButton("CloseButton", panel, {0.5f, 0.5f},
                     {panelSize.x * 0.5f - CLOSE_SIZE * 0.3f, panelSize.y * 0.5f - CLOSE_SIZE * 0.3f},
                     {CLOSE_SIZE, CLOSE_SIZE}, RED, "sprites/ui/close.svg");
}

// Call this after the screen's own content is on the canvas: the shade, dialogs and curtain are
// added in that order, each over the one before, and cover what is already there.
void AddDialogLayers(BaseUI* screen, engine::GameObject* canvas) {
    engine::Image* shade = AddFullScreenImage("ShadePanel", canvas, {0, 0, 0, 0});
    shade->GetGameObject()->SetActive(false);
    engine::GameObject* dialogs = AddRect("DialogPanel", canvas, {0.5f, 0.5f}, {}, {0, 0});
    dialogs->Rect()->Stretch();
    engine::Image* curtain = AddFullScreenImage("Curtain", canvas, engine::Color::Black());
    curtain->GetGameObject()->SetActive(false);
    // Placed on the canvas rather than on the curtain, whose object is switched off between fades.
    auto* transition = canvas->AddComponent<ScreenTransition>();
    transition->screen = curtain;

    screen->parentPanel = dialogs->Rect();
    screen->shadePanel = shade;
    screen->screenTransition = transition;
    screen->showWindowAudio = {"sounds/window_open.wav", 1};
    screen->clickToggleAudio = {"sounds/toggle.wav", 1};
}

}  // namespace ui::UiKit
