#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvents.h"

namespace tessera::services {

// A rectangle that answers a finger going down on it. The platforms' screens
// are not the game's, so they use this plain control and not the game's
// animated buttons.
class TapArea : public engine::Component, public engine::IPointerDownHandler {
public:
    std::function<void()> onTap;
    void OnPointerDown(const engine::PointerEventData& event) override;
};

// Building blocks of the platforms' own small screens, laid out on the
// 960 x 540 reference canvas with the origin in the middle.
class PlatformUi {
public:
    // How the game draws its dialogs, handed down by the game so that these
    // screens look like its own. Without it (tests of this layer) boxes are flat.
    struct Look {
        // SVG of a rounded rectangle drawn at its own size.
        std::function<std::string(engine::Vec2 size, float radius, engine::Color fill, engine::Color edge,
                                  float edgeWidth)>
            roundedRect;
        engine::Color panel{0.97f, 0.96f, 0.92f, 1};
        engine::Color panelEdge{0.97f, 0.96f, 0.92f, 1};
        engine::Color ink{0.1f, 0.1f, 0.15f, 1};
        engine::Color button{0.2f, 0.55f, 0.85f, 1};
        engine::Color yes{0.2f, 0.55f, 0.85f, 1};
        engine::Color no{0.2f, 0.55f, 0.85f, 1};
    };
    static void SetLook(Look look);
    static const Look& GetLook();

    // Above every canvas of the game.
    static constexpr int OVERLAY_SORTING_ORDER = 10000;

    // A canvas with a shade over the whole screen that takes every touch, and
    // the back key before the game does.
    static engine::GameObject* CreateOverlay(const std::string& name, engine::Color shade);
    // The back key, for a component on an overlay's root when that overlay is the topmost.
    static bool TakeBack(engine::Component& onOverlay);
    static engine::Image* AddBox(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                 engine::Vec2 size, engine::Color color);
    // The dialog panel of the look.
    static engine::Image* AddPanel(engine::GameObject* parent, engine::Vec2 size);
    static engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                                  engine::Vec2 position, engine::Vec2 size, int fontSize);
    static TapArea* AddButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                              engine::Vec2 position, engine::Vec2 size, std::function<void()> onTap);
    static TapArea* AddButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                              engine::Vec2 position, engine::Vec2 size, engine::Color face,
                              std::function<void()> onTap);
};

}  // namespace tessera::services
