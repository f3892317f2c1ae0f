#include "app/SceneKit.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "ui/UiKit.h"

namespace app {
namespace {

// One colour per letter of the title, from the pieces' own palette.
constexpr const char* TITLE_COLORS[] = {"#FF5C5C", "#FF9F1C", "#FFC914", "#3DC45B", "#1FB5E9", "#8C6CF2", "#FF6FB5"};
constexpr const char* TITLE = "Tessera";

std::string ColouredTitle() {
    std::string text;
    for (int i = 0; TITLE[i]; ++i)
        text += std::string("<color=") + TITLE_COLORS[i % 7] + ">" + TITLE[i] + "</color>";
    return text;
}

}  // namespace

engine::GameObject* AddTitle(engine::GameObject* canvas, engine::Vec2 position, int fontSize) {
    const engine::Vec2 size{static_cast<float>(fontSize) * 5, static_cast<float>(fontSize) * 1.4f};
    engine::GameObject* root = ui::UiKit::AddRect("Title", canvas, {0.5f, 1.0f}, position, size);
    auto addLayer = [&](const char* name, engine::Vec2 offset, const std::string& text, engine::Color color) {
        engine::GameObject* layer = ui::UiKit::AddRect(name, root, {0.5f, 0.5f}, offset, size);
        auto* label = layer->AddComponent<engine::Text>();
        label->SetText(text);
        label->verbatim = true;  // the game's name, the same in every language
        label->fontSize = fontSize;
        label->bold = true;
        label->color = color;
    };
    // A sticker: a soft shadow below, a thick white rim, then the bright letters.
    const float unit = static_cast<float>(fontSize) / 100.0f;
    addLayer("Shadow", {0, -9 * unit}, TITLE, {0.12f, 0.2f, 0.45f, 0.3f});
    constexpr int RIM_STEPS = 8;  // enough for a smooth rim; each is a full copy of the text
    for (int i = 0; i < RIM_STEPS; ++i) {
        const float a = static_cast<float>(i) * 2 * 3.14159265f / RIM_STEPS;
        addLayer("Rim", {std::cos(a) * 5 * unit, std::sin(a) * 5 * unit}, TITLE, engine::Color::White());
    }
    addLayer("Letters", {0, 0}, ColouredTitle(), engine::Color::White());
    return root;
}

}  // namespace app
