/*
 * Builds a language button on a dialog and a panel of choices that the button reveals. The panel
 * is filled once, from the engine's shipped languages, and stays inactive until the button is
 * pressed. Pressing a choice passes its code to LanguageChoice and then loads the main menu scene,
 * so the panel itself never has to be updated.
 */
#include "menus/LanguagePicker.h"

#include "core/Constants.h"
#include "engine/Language.h"
#include "engine/Scenes.h"
#include "engine/ui/Graphic.h"
#include "menus/LanguageChoice.h"
#include "menus/SettingsDialog.h"
#include "ui/Button.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

constexpr engine::Vec2 CHOICE_SIZE{250, 76};
constexpr int COLUMNS = 3;

// An unlisted code gets the first shipped language's name. The list must therefore hold at least
// one entry, since front() on an empty one is undefined.
const char* NameOf(const std::string& code) {
    for (const auto& known : engine::Language::Shipped())
        if (code == known.code) return known.name;
    return engine::Language::Shipped().front().name;
}

// A caption-only button in the kit's look.
ui::Button* AddChoice(engine::GameObject* parent, engine::Vec2 position, engine::Color face, const char* caption) {
    engine::GameObject* object = ui::UiKit::AddRect("Language", parent, {0.5f, 0.5f}, position, CHOICE_SIZE);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite.svgText = ui::UiKit::RoundedRectSvg(CHOICE_SIZE, 26, face, ui::UiKit::INK, 4);
    engine::Text* label = ui::UiKit::AddLabel("Caption", object, {}, CHOICE_SIZE - engine::Vec2{24, 8}, 30, caption);
    label->color = engine::Color::White();
    label->verbatim = true;  // a language's own name is never translated
    auto* button = object->AddComponent<ui::Button>();
    button->clickAudio = {"sounds/click.wav", 1};
    return button;
}

}  // namespace

void AddLanguagePicker(SettingsDialog* dialog, engine::GameObject* root, engine::Vec2 position,
                       engine::Vec2 dialogSize) {
    const std::string current = engine::Language::Current();
    ui::Button* open = ui::UiKit::AddButton("LanguageButton", root, {0.5f, 0.5f}, position, {240, 68},
                                            ui::UiKit::BLUE, "sprites/ui/language.svg", NameOf(current));
    if (auto* caption = open->GetGameObject()->Find("Caption"))
        if (auto* text = caption->GetComponent<engine::Text>()) {
            text->verbatim = true;
            text->fontSize = 28;
        }

    // Centred on the root at the dialog's full size, so that the open list covers the dialog's
    // other controls.
    engine::GameObject* list = ui::UiKit::AddRect("LanguageList", root, {0.5f, 0.5f}, {}, dialogSize);
    auto* cover = list->AddComponent<engine::Image>();
    cover->sprite.svgText = ui::UiKit::RoundedRectSvg(dialogSize, 36, ui::UiKit::PANEL, ui::UiKit::PANEL_EDGE, 8);
    ui::UiKit::AddIcon("Icon", list, {-dialogSize.x * 0.5f + 70, dialogSize.y * 0.5f - 58}, {70, 70},
                       "sprites/ui/language.svg");
    const auto& shipped = engine::Language::Shipped();
    // Rounds up so that a partly filled last row counts: 7 languages give (7 + 2) / 3 = 3 rows.
    const int rows = static_cast<int>((shipped.size() + COLUMNS - 1) / COLUMNS);
    for (size_t i = 0; i < shipped.size(); ++i) {
        const int column = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        // Centres the grid on the panel, then lowers it by 30 to leave room for the icon. Columns
        // land at x = -272, 0 and 272; with 3 rows, y is 62, -30 and -122 from the top down. A
        // short last row fills from the left and is not centred again.
        const engine::Vec2 at{(static_cast<float>(column) - (COLUMNS - 1) * 0.5f) * (CHOICE_SIZE.x + 22),
                              (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * (CHOICE_SIZE.y + 16) -
                                  30};
        // The handler captures its own copy of the code, as this local ends with the loop pass.
        const std::string code = shipped[i].code;
        ui::Button* choice =
            AddChoice(list, at, code == current ? ui::UiKit::GREEN : ui::UiKit::BLUE, shipped[i].name);
        choice->onButtonPressed.Subscribe(
            [code] {
                // Has to come before the load, so that the new screen's texts are made in the
                // chosen language.
                LanguageChoice::Choose(code);
                // Every text is made when its screen is built: build the home screen again.
                engine::Scenes::Load(core::Constants::SceneName::MainMenu);
            },
            dialog);
    }
    list->SetActive(false);
    open->onButtonPressed.Subscribe([list] { list->SetActive(true); }, dialog);
}

}  // namespace menus
