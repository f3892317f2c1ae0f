/*
 * Assembles the platforms' own screens from engine UI objects. A screen starts with CreateOverlay,
 * which gives a root with a canvas, a hold on the back key and a full-size shade; panels, boxes,
 * labels and buttons are then added below it, each placed through AddRect. One shared Look
 * supplies colours and, when it has a roundedRect function, the SVG that replaces flat colour. The
 * Look is read while a piece is built, so SetLook changes only pieces made afterwards.
 */
#include "services/PlatformUi.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tessera::services {
namespace {

// Created on first use, so a default Look is there even if SetLook was never called. The reference
// lets SetLook replace the one object that everything here reads.
PlatformUi::Look& CurrentLook() {
    static PlatformUi::Look look;
    return look;
}

// Alpha stays as it is: {0.8, 0.4, 1, 0.5} becomes {0.6, 0.3, 0.75, 0.5}.
engine::Color Darker(engine::Color c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }

engine::GameObject* AddRect(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

// Holds the back key for its overlay while the overlay lives.
class BackKeyLayer : public engine::Component {
public:
    // The layer is keyed by this object, so the pop must name the same one as the push.
    void Awake() override { engine::Input::PushBackLayer(GetGameObject()); }
    void OnDestroy() override { engine::Input::PopBackLayer(GetGameObject()); }
};

}  // namespace

// The component must sit on the overlay's root, the object BackKeyLayer pushed; one on a child
// panel would ask for a layer that was not registered here.
bool PlatformUi::TakeBack(engine::Component& onOverlay) {
    return engine::Input::TakeBackFor(onOverlay.GetGameObject());
}

void TapArea::OnPointerDown(const engine::PointerEventData&) {
    if (onTap) onTap();
}

void PlatformUi::SetLook(Look look) { CurrentLook() = std::move(look); }

const PlatformUi::Look& PlatformUi::GetLook() { return CurrentLook(); }

engine::GameObject* PlatformUi::CreateOverlay(const std::string& name, engine::Color shade) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::Canvas>()->sortingOrder = OVERLAY_SORTING_ORDER;
    root->AddComponent<BackKeyLayer>();  // the game below sees no back key while this is up
    engine::GameObject* shadeObject = engine::GameObject::Create("Shade", root);
    shadeObject->AddComponent<engine::RectTransform>()->Stretch();
    shadeObject->AddComponent<engine::Image>()->color = shade;
    // It survives scene changes: a screen of the platform is not part of a scene.
    root->MarkPersistent();
    return root;
}

engine::Image* PlatformUi::AddBox(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color) {
    auto* image = AddRect(parent, name, position, size)->AddComponent<engine::Image>();
    const Look& look = CurrentLook();
    if (look.roundedRect) {
        // The second value follows the shorter side, so a wide box is treated by its height: 440
        // by 58 gives 58 * 0.3 = 17.4. The face colour goes into the SVG, and image->color is left
        // alone.
        image->sprite.svgText = look.roundedRect(size, std::min(size.x, size.y) * 0.3f, color, Darker(color), 5);
    } else {
        image->color = color;
    }
    return image;
}

engine::Image* PlatformUi::AddPanel(engine::GameObject* parent, engine::Vec2 size) {
    const Look& look = CurrentLook();
    auto* image = AddRect(parent, "Panel", {0, 0}, size)->AddComponent<engine::Image>();
    if (look.roundedRect) {
        // Fixed at 36, since the rule in AddBox would give a 900 by 520 panel 156.
        image->sprite.svgText = look.roundedRect(size, 36, look.panel, look.panelEdge, 8);
    } else {
        image->color = look.panel;
    }
    return image;
}

engine::Text* PlatformUi::AddLabel(engine::GameObject* parent, const std::string& name, const std::string& text,
                                   engine::Vec2 position, engine::Vec2 size, int fontSize) {
    auto* label = AddRect(parent, name, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->color = CurrentLook().ink;
    label->bold = static_cast<bool>(CurrentLook().roundedRect);  // the game's labels are bold
    label->SetText(text);
    return label;
}

TapArea* PlatformUi::AddButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                               engine::Vec2 position, engine::Vec2 size, std::function<void()> onTap) {
    return AddButton(parent, name, label, position, size, CurrentLook().button, std::move(onTap));
}

TapArea* PlatformUi::AddButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                               engine::Vec2 position, engine::Vec2 size, engine::Color face,
                               std::function<void()> onTap) {
    engine::Image* box = AddBox(parent, name, position, size, face);
    engine::Text* text = AddLabel(box->GetGameObject(), "Label", label, {0, 0}, size, 26);
    // Replaces the ink colour AddLabel has just set, so it has to come after that call.
    text->color = engine::Color::White();
    auto* tap = box->GetGameObject()->AddComponent<TapArea>();
    tap->onTap = std::move(onTap);
    return tap;
}

}  // namespace tessera::services
