#include "menus/SelectBoardScreen.h"

#include <string>

#include "engine/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "menus/BoardButtonTemplates.h"
#include "menus/Pager.h"
#include "menus/SelectBoardUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ModeButton.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

using ui::UiKit::AddRect;

constexpr float PANEL_Y = -22;   // the places' frame, below the header
constexpr float STARS_BELOW = 92;  // from a place's centre to its star row
constexpr float STAR_SIDE = 30;
constexpr float STAR_SPACING = 34;

// +1, or -1 where the language reads right to left: the screen is mirrored
// (the places, their stars, the header, the dots and the arrows), the boards
// on it are not.
float Side() { return engine::Language::RightToLeft() ? -1.0f : 1.0f; }

// Six rows of five star places; each place is the empty slot with the lit
// star as its first child.
engine::GameObject* AddStarRows(engine::GameObject* panel) {
    engine::GameObject* rows = AddRect("StarSets", panel, {0.5f, 0.5f}, {}, {0, 0});
    for (int place = 0; place < Pager::ITEMS_PER_PAGE; ++place) {
        const engine::Vec2 at = Pager::PlacePosition(place) - engine::Vec2{0, STARS_BELOW};
        engine::GameObject* row = AddRect("StarSet" + std::to_string(place), rows, {0.5f, 0.5f}, at,
                                          {STAR_SPACING * 5, STAR_SIDE});
        for (int k = 0; k < 5; ++k) {
            const float x = Side() * (static_cast<float>(k) - 2) * STAR_SPACING;
            engine::GameObject* slot = ui::UiKit::AddIcon("Slot", row, {x, 0}, {STAR_SIDE, STAR_SIDE},
                                                          "sprites/ui/star_slot.svg")->GetGameObject();
            engine::GameObject* star =
                ui::UiKit::AddIcon("Star", slot, {}, {STAR_SIDE, STAR_SIDE}, "sprites/ui/star.svg")->GetGameObject();
            star->SetActive(false);
        }
    }
    return rows;
}

// One dot per page; the lit one is the page shown.
std::vector<engine::Toggle*> AddPageToggles(engine::GameObject* canvas, int pages) {
    std::vector<engine::Toggle*> toggles;
    constexpr float SPACING = 44;
    for (int page = 0; page < pages; ++page) {
        const float x = 250 + static_cast<float>(page) * SPACING;
        engine::GameObject* dot = AddRect("PageToggle" + std::to_string(page), canvas, {0.5f, 1.0f}, {Side() * (x - 170), -48},
                                          {SPACING, 64});
        dot->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // a finger-sized target round a small dot
        auto* ring = AddRect("Ring", dot, {0.5f, 0.5f}, {}, {30, 30})->AddComponent<engine::Image>();
        ring->sprite.svgText = ui::UiKit::RoundedRectSvg({30, 30}, 15, engine::Color::White(), ui::UiKit::BLUE, 4);
        ring->raycastTarget = false;
        engine::GameObject* fill = ui::UiKit::AddIcon("On", dot, {}, {16, 16}, "")->GetGameObject();
        fill->GetComponent<engine::Image>()->sprite.svgText =
            ui::UiKit::RoundedRectSvg({16, 16}, 8, ui::UiKit::BLUE, ui::UiKit::BLUE, 1);
        auto* toggle = dot->AddComponent<engine::Toggle>();
        toggle->graphic = fill;
        toggles.push_back(toggle);
    }
    return toggles;
}

}  // namespace

SelectBoardUI* BuildSelectBoardScreen(engine::GameObject* canvas) {
    RegisterBoardButtonTemplates();
    auto* screen = canvas->AddComponent<SelectBoardUI>();
    // Drifting squares, once they exist, drift up here behind everything else.
    screen->squaresSpot = AddRect("SquaresSpot", canvas, {0.5f, 0.5f}, {}, {0, 0});
    screen->squaresSpot->Rect()->Stretch();

    // Header: home, the mode with its star total, the page dots.
    const float side = Side();
    screen->homeButton = ui::UiKit::AddButton("HomeButton", canvas, {side > 0 ? 0.0f : 1.0f, 1}, {side * 62, -52},
                                              {90, 80}, ui::UiKit::GREEN, "sprites/ui/home.svg");
    const core::LevelMode mode = ui::Level::Instance() ? ui::Level::Instance()->Mode() : core::LevelMode::Normal;
    engine::GameObject* header = AddRect("Header", canvas, {0.5f, 1.0f}, {side * -170, -48}, {300, 70});
    ui::ModeButton::AddIcon(header, {side * -110, 0}, 60, mode);
    ui::UiKit::AddIcon("Star", header, {side * -45, 0}, {46, 46}, "sprites/ui/star.svg");
    screen->starsCountText = ui::UiKit::AddLabel("StarsCount", header, {side * 60, 0}, {160, 70}, 34, "0/240");
    screen->starsCountText->wrap = false;
    screen->starsCountText->alignment = engine::TextAlign::MiddleLeft;  // mirrored with the language: towards the star

    engine::GameObject* panel = AddRect("SelectBoardPanel", canvas, {0.5f, 0.5f}, {0, PANEL_Y}, {900, 480});
    screen->selectBoardPanel = panel;
    screen->starSetsParent = AddStarRows(panel);
    engine::GameObject* buttons = AddRect("Boards", panel, {0.5f, 0.5f}, {}, {0, 0});

    auto* pager = canvas->AddComponent<Pager>();
    pager->selectBoardUI = screen;
    pager->loadingIconTemplate = LOADING_ICON_TEMPLATE;
    pager->parent = buttons;
    pager->toggles = AddPageToggles(canvas, pager->maxPage);
    // Each arrow points the way it turns the pages: the way on is the reading way.
    const bool rtl = side < 0;
    pager->previousButton =
        ui::UiKit::AddButton("PreviousButton", canvas, {0.5f, 0.5f}, {side * -440, PANEL_Y + 5}, {70, 110},
                             ui::UiKit::BLUE, rtl ? "sprites/ui/next.svg" : "sprites/ui/prev.svg");
    pager->nextButton = ui::UiKit::AddButton("NextButton", canvas, {0.5f, 0.5f}, {side * 440, PANEL_Y + 5}, {70, 110},
                                             ui::UiKit::BLUE, rtl ? "sprites/ui/prev.svg" : "sprites/ui/next.svg");
    screen->pager = pager;

    ui::UiKit::AddDialogLayers(screen, canvas);
    pager->screenTransition = screen->screenTransition;
    pager->clickToggleAudio = screen->clickToggleAudio;
    return screen;
}

}  // namespace menus
