/*
 * Builds the buttons of the board selection and the loading spinner in code, and registers a
 * builder for each under its template path. BuildBoardButton reads and parses the board's data
 * first, then puts picture, number and lock on a card. The board name made from the index is the
 * key to both the data and the player's chosen colour. The pager and the screen transition stay
 * null here, and until a pager is set a touch on the button does nothing.
 */
#include "menus/BoardButtonTemplates.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "generation/BoardTemplate.h"
#include "menus/BoardButton.h"
#include "character/BoardPicture.h"
#include "character/PictureArt.h"
#include "ui/Level.h"
#include "ui/LoadingIcon.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

using ui::UiKit::AddRect;
namespace generation = tessera::generation;

constexpr engine::Vec2 CARD{BOARD_BUTTON_WIDTH, BOARD_BUTTON_HEIGHT};
// Smaller than the card by 24 both ways (220 - 196 and 140 - 116), which leaves a margin of 12 on
// each side before the picture's offset of 4.
constexpr engine::Vec2 PICTURE_BOX{196, 116};

// The board's colour as the game scene shows it: a colour the player chose wins.
core::HexColor BoardColor(const generation::BoardTemplate& board, const std::string& boardName) {
    // The template's colour serves twice: as the result when no preference is stored, and as the
    // default handed to GetInt.
    core::HexColor color = character::BoardPicture::ColorFromName(board.picture.color);
    const std::string key = core::PlayerPreferences::BoardColor(boardName);
    if (engine::Prefs::HasKey(key)) color = static_cast<core::HexColor>(engine::Prefs::GetInt(key, static_cast<int>(color)));
    return color;
}

// The picture fitted into the card, keeping its shape: the same drawing as in
// play (colour, features, outline and face), in one image.
void AddPicture(engine::GameObject* card, const generation::BoardTemplate& board, const std::string& boardName) {
    const engine::Vec2 svgSize = character::art::PictureSize(board) * 100.0f;
    // The smaller ratio wins, so neither side outgrows the box: a 400 by 400 drawing gets
    // min(0.49, 0.29) = 0.29 and becomes 116 by 116. Both sides of the drawing must be above zero.
    const float scale = std::min(PICTURE_BOX.x / svgSize.x, PICTURE_BOX.y / svgSize.y);
    const engine::Vec2 size{svgSize.x * scale, svgSize.y * scale};
    auto* image = AddRect("Picture", card, {0.5f, 0.5f}, {0, -4}, size)->AddComponent<engine::Image>();
    image->sprite.svgText = character::art::PictureSvg(board, BoardColor(board, boardName));
    image->raycastTarget = false;
}

// The board's number in a corner badge, for the grown-ups who help.
void AddNumber(engine::GameObject* card, int boardIndex) {
    engine::GameObject* badge = AddRect("Number", card, {0, 1}, {24, -22}, {40, 34});
    auto* face = badge->AddComponent<engine::Image>();
    face->sprite.svgText = ui::UiKit::RoundedRectSvg({40, 34}, 14, ui::UiKit::PANEL_EDGE, ui::UiKit::PANEL_EDGE, 1);
    face->raycastTarget = false;
    // Boards count from 0 in the code and from 1 on the badge, so index 0 shows 1.
    engine::Text* number = ui::UiKit::AddLabel("Text", badge, {}, {40, 34}, 22, std::to_string(boardIndex + 1));
    number->wrap = false;
    number->color = engine::Color::White();
}

// A veil over the card and a padlock: still the board's shape behind it.
engine::GameObject* AddLock(engine::GameObject* card) {
    engine::GameObject* lock = AddRect("Lock", card, {0.5f, 0.5f}, {}, CARD);
    auto* veil = lock->AddComponent<engine::Image>();
    veil->sprite.svgText = ui::UiKit::RoundedRectSvg(CARD, 26, {0.93f, 0.95f, 1.0f, 1}, {0.93f, 0.95f, 1.0f, 1}, 1);
    // The veil's own fill is opaque; this alpha of 0.62 is what lets the picture show through.
    veil->color = {1, 1, 1, 0.62f};
    veil->raycastTarget = false;
    ui::UiKit::AddIcon("Padlock", lock, {0, -2}, {76, 76}, "sprites/ui/lock.svg");
    return lock;
}

engine::GameObject* BuildLoadingIcon(engine::GameObject* parent) {
    engine::GameObject* root = AddRect("LoadingIcon", parent, {0.5f, 0.5f}, {}, {90, 90});
    engine::GameObject* spinner = AddRect("Spinner", root, {0.5f, 0.5f}, {}, {90, 90});
    auto* image = spinner->AddComponent<engine::Image>();
    image->sprite.path = "sprites/scenes/spinner.svg";
    image->raycastTarget = false;
    auto* icon = root->AddComponent<ui::LoadingIcon>();
    icon->mainIcon = spinner;
    // Eight cells round the ring: one cell's turn per step.
    icon->timeStep = 0.125f;
    // Eight steps of 45 degrees close the circle, so a full turn lasts 8 x 0.125 = 1.
    icon->oneStepAngle = -45;
    return root;
}

}  // namespace

engine::GameObject* BuildBoardButton(int boardIndex, engine::GameObject* parent) {
    const std::string boardName = generation::BoardName(boardIndex);
    const std::optional<std::string> text =
        engine::Resources::LoadText(std::string(core::Constants::ResourceAddress::Boards) + boardName);
    if (!text) return nullptr;
    const generation::BoardTemplateResult parsed = generation::ParseBoardTemplate(*text, boardName);
    // Both failures return before any object is made, so no half-built card is left under the
    // parent.
    if (!parsed.board) return nullptr;

    engine::GameObject* root = AddRect("BoardButton_" + std::to_string(boardIndex), parent, {0.5f, 0.5f}, {}, CARD);
    root->AddComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg(CARD, 26, engine::Color::White(), ui::UiKit::PANEL_EDGE, 6);
    AddPicture(root, *parsed.board, boardName);
    AddNumber(root, boardIndex);
    auto* button = root->AddComponent<BoardButton>();
    button->boardIndex = boardIndex;
    button->clickAudio = {"sounds/click.wav", 1};
    // Added after picture and number, so that the veil comes later than both among the card's
    // children. The button shows or hides the whole lock through this pointer.
    button->lockImage = AddLock(root);
    return root;
}

void RegisterBoardButtonTemplates() {
    // Each builder runs after this loop has moved on, so it captures its own board number by
    // value.
    for (int board = 0; board < ui::Level::LEVEL_COUNT; ++board)
        engine::Templates::Register(BoardButton::TemplatePath(board),
                                    [board](engine::GameObject* parent) { return BuildBoardButton(board, parent); });
    engine::Templates::Register(LOADING_ICON_TEMPLATE, BuildLoadingIcon);
}

}  // namespace menus
