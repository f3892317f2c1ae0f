#include "menus/HomeScreen.h"

#include <array>
#include <optional>
#include <string>

#include "character/BoardPicture.h"
#include "character/DynamicBoardPictureUI.h"
#include "core/Constants.h"
#include "core/GrownUpRules.h"
#include "engine/Language.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "generation/BoardTemplate.h"
#include "menus/HomeUI.h"
#include "menus/LeaderBoardButton.h"
#include "menus/LevelModeButton.h"
#include "menus/PageButton.h"
#include "menus/ProfileButton.h"
#include "menus/ScrollSnap.h"
#include "ui/Button.h"
#include "ui/CoinsPanel.h"
#include "ui/GrownUpButton.h"
#include "ui/Level.h"
#include "ui/ModeButton.h"
#include "ui/ToggleButton.h"
#include "ui/UiKit.h"

namespace menus {
namespace {

using core::LevelMode;
using ui::UiKit::AddRect;

constexpr engine::Vec2 PAGE_EXTENT{720, 270};
constexpr engine::Vec2 CARD_SIZE{320, 240};
constexpr int MENU_FACE_BOARD = 2;  // the chick
constexpr std::array<LevelMode, 4> MODES = {LevelMode::Normal, LevelMode::Hard, LevelMode::NormalTimed,
                                           LevelMode::HardTimed};

engine::Color Darker(engine::Color c) { return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a}; }

// A figure on the card's white band: its picture, then its number, room for
// the most a mode can hold ("336000", "240/240"). Read right to left, the
// whole band is mirrored: each number still starts beside its own picture.
engine::Text* AddFigure(engine::GameObject* band, float iconX, const std::string& picture) {
    constexpr float TEXT_WIDTH = 106;
    const float side = engine::Language::RightToLeft() ? -1.0f : 1.0f;
    ui::UiKit::AddIcon("Picture", band, {side * iconX, 0}, {36, 36}, picture);
    engine::Text* label = ui::UiKit::AddLabel("Figure", band, {side * (iconX + 22 + TEXT_WIDTH * 0.5f), 0},
                                              {TEXT_WIDTH, 44}, 26, "0");
    label->wrap = false;
    label->alignment = engine::TextAlign::MiddleLeft;  // mirrored with the language: towards the picture
    return label;
}

// A big card in the mode's colour: the mode's picture, and under it the
// score and the stars of the mode on a white band.
LevelModeButton* AddModeCard(engine::GameObject* page, float x, LevelMode mode) {
    engine::GameObject* card = AddRect(std::string("Mode") + std::to_string(static_cast<int>(mode)), page,
                                       {0.5f, 0.5f}, {x, 0}, CARD_SIZE);
    const engine::Color face = ui::ModeButton::FaceOf(mode);
    card->AddComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg(CARD_SIZE, 44, face, Darker(face), 8);
    ui::ModeButton::AddIcon(card, {0, 40}, 120, mode, true);
    constexpr engine::Vec2 BAND{300, 60};
    engine::GameObject* band = AddRect("Figures", card, {0.5f, 0.5f}, {0, -78}, BAND);
    auto* bandImage = band->AddComponent<engine::Image>();
    bandImage->sprite.svgText = ui::UiKit::RoundedRectSvg(BAND, 30, engine::Color::White(), Darker(face), 4);
    bandImage->raycastTarget = false;
    auto* button = card->AddComponent<LevelModeButton>();
    button->startMode = mode;
    button->scoreText = AddFigure(band, -128, "sprites/ui/score.svg");
    button->starsText = AddFigure(band, 12, "sprites/ui/star.svg");
    return button;
}

// The strip: a masked window on a row of pages, two modes on each.
ScrollSnap* AddStrip(engine::GameObject* canvas, HomeUI* screen) {
    engine::GameObject* viewport = AddRect("Pages", canvas, {0.5f, 0.5f}, {0, -5}, PAGE_EXTENT);
    viewport->AddComponent<engine::RectMask>();
    viewport->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // takes the drags between the cards
    // Only the modes a grown-up offers, two to a page; a lone card stands in the middle.
    std::vector<LevelMode> offered;
    for (const LevelMode mode : MODES)
        if (core::GrownUpRules::Offers(mode)) offered.push_back(mode);
    if (offered.empty()) offered.assign(std::begin(MODES), std::end(MODES));
    const int pageCount = static_cast<int>(offered.size() + 1) / 2;
    // Read right to left, the pages run from the right: the first page, the
    // first card of a page and the first dot on the right, the way on to the left.
    const bool rtl = engine::Language::RightToLeft();
    const float side = rtl ? -1.0f : 1.0f;
    const auto place = [&](int page) { return static_cast<float>(rtl ? pageCount - 1 - page : page); };
    engine::GameObject* content = AddRect("Content", viewport, {0, 0.5f}, {0, 0},
                                          {PAGE_EXTENT.x * static_cast<float>(pageCount), PAGE_EXTENT.y});
    content->Rect()->pivot = {0, 0.5f};
    std::array<LevelModeButton*, 4> cards{};
    for (int page = 0; page < pageCount; ++page) {
        engine::GameObject* pageObject = AddRect("Page" + std::to_string(page), content, {0, 0.5f},
                                                 {PAGE_EXTENT.x * (place(page) + 0.5f), 0}, PAGE_EXTENT);
        const size_t first = static_cast<size_t>(page * 2), count = std::min<size_t>(2, offered.size() - first);
        for (size_t i = 0; i < count; ++i) {
            const LevelMode mode = offered[first + i];
            cards[static_cast<size_t>(mode)] =
                AddModeCard(pageObject, count == 1 ? 0.0f : side * (i == 0 ? -178.0f : 178.0f), mode);
        }
    }
    screen->levelNormalButton = cards[0];
    screen->levelHardButton = cards[1];
    screen->levelNormalTimedButton = cards[2];
    screen->levelHardTimedButton = cards[3];

    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    scroll->viewport = viewport->Rect();
    scroll->content = content->Rect();
    auto* snap = viewport->AddComponent<ScrollSnap>();
    snap->pageCount = pageCount;
    snap->fromRight = rtl;
    snap->prevButton = ui::UiKit::AddButton("PrevButton", canvas, {0.5f, 0.5f}, {side * -418, -5}, {80, 110},
                                           ui::UiKit::BLUE, rtl ? "sprites/ui/next.svg" : "sprites/ui/prev.svg");
    snap->nextButton = ui::UiKit::AddButton("NextButton", canvas, {0.5f, 0.5f}, {side * 418, -5}, {80, 110},
                                           ui::UiKit::BLUE, rtl ? "sprites/ui/prev.svg" : "sprites/ui/next.svg");
    // One page needs no way to another.
    snap->prevButton->GetGameObject()->SetActive(pageCount > 1);
    snap->nextButton->GetGameObject()->SetActive(pageCount > 1);
    for (int page = 0; page < pageCount && pageCount > 1; ++page) {
        const float x = (place(page) - static_cast<float>(pageCount - 1) * 0.5f) * 64;
        engine::GameObject* dot = AddRect("PageButton" + std::to_string(page), canvas, {0.5f, 0.5f}, {x, -150}, {64, 64});
        dot->AddComponent<engine::Image>()->color = {1, 1, 1, 0};  // a finger-sized target round a small dot
        auto* ring = AddRect("Ring", dot, {0.5f, 0.5f}, {}, {38, 38})->AddComponent<engine::Image>();
        ring->sprite.svgText = ui::UiKit::RoundedRectSvg({38, 38}, 19, engine::Color::White(), ui::UiKit::BLUE, 5);
        ring->raycastTarget = false;
        engine::GameObject* check = AddRect("Checkmark", dot, {0.5f, 0.5f}, {}, {20, 20});
        auto* fill = check->AddComponent<engine::Image>();
        fill->sprite.svgText = ui::UiKit::RoundedRectSvg({20, 20}, 10, ui::UiKit::BLUE, ui::UiKit::BLUE, 1);
        fill->raycastTarget = false;
        auto* button = dot->AddComponent<PageButton>();
        button->clickAudio = {"sounds/click.wav", 1};
        button->checkmark = check;
        button->pageIndex = page;
        snap->pageButtons.push_back(button);
    }
    screen->pageButtons = snap->pageButtons;
    return snap;
}

LeaderBoardButton* AddLeaderboardButton(const char* name, engine::GameObject* canvas, float x, HomeUI* screen,
                                        bool overall) {
    const engine::Color face = overall ? engine::Color{1.0f, 0.72f, 0.2f, 1} : ui::UiKit::BLUE;
    engine::GameObject* object =
        ui::UiKit::AddButtonFace(name, canvas, {0.5f, 0.0f}, {x, 58}, {96, 90}, face, "sprites/ui/leaderboard.svg");
    auto* button = object->AddComponent<LeaderBoardButton>();
    button->clickAudio = {"sounds/click.wav", 1};
    button->uiManager = screen;
    button->showMainLeaderboard = overall;
    if (!overall) {
        // The current mode's board: which mode that is, in the corner.
        const ui::Level* level = ui::Level::Instance();
        ui::ModeButton::AddIcon(object, {-30, 24}, 30, level ? level->Mode() : LevelMode::Normal, true);
    }
    return button;
}

// The menu face of a board; nothing when its template cannot be read.
void AddMenuFace(engine::GameObject* spot, int boardIndex) {
    const std::string name = tessera::generation::BoardName(boardIndex);
    const std::optional<std::string> text =
        engine::Resources::LoadText(std::string(core::Constants::ResourceAddress::Boards) + name);
    if (!text) return;
    const tessera::generation::BoardTemplateResult parsed = tessera::generation::ParseBoardTemplate(*text, name);
    if (!parsed.board) return;
    character::DynamicBoardPictureUI* face = character::AddDynamicBoardPictureUI(
        spot, *parsed.board, character::BoardPicture::StoredColor(*parsed.board, name), {0.5f, 0.5f}, {0, 0}, 120);
    // Its bubble below the picture, small enough to keep clear of the mode cards.
    if (engine::RectTransform* bubble = face->letsPlay->Rect()) {
        bubble->anchorMin = bubble->anchorMax = {0.5f, 0};
        bubble->anchoredPosition = {-50, -4};
        bubble->GetGameObject()->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    }
}

}  // namespace

HomeUI* BuildHomeScreen(engine::GameObject* canvas) {
    auto* screen = canvas->AddComponent<HomeUI>();
    screen->clickAudio = {"sounds/click.wav", 1};
    // Drifting squares, once they exist, drift up here behind everything else.
    screen->squaresSpot = AddRect("SquaresSpot", canvas, {0.5f, 0.5f}, {}, {0, 0});
    screen->squaresSpot->Rect()->Stretch();

    // A picture character beside the title: it blinks, glances about and
    // says "Let's play!". The chick is one of the first boards a child meets.
    engine::GameObject* spot = AddRect("MenuPictureSpot", canvas, {0.5f, 1.0f}, {282, -86}, {150, 120});
    screen->menuPictureSpot = spot;
    AddMenuFace(spot, MENU_FACE_BOARD);

    screen->scroller = AddStrip(canvas, screen);

    // Top left: sound, and settings beside it once they exist.
    engine::GameObject* sound = AddRect("SoundButton", canvas, {0, 1}, {62, -58}, {90, 90});
    auto* soundFace = sound->AddComponent<engine::Image>();
    soundFace->sprite.svgText = ui::UiKit::RoundedRectSvg({90, 90}, 30, ui::UiKit::GREEN, Darker(ui::UiKit::GREEN), 6);
    engine::GameObject* soundIcon = AddRect("Icon", sound, {0.5f, 0.5f}, {}, {56, 56});
    auto* toggle = sound->AddComponent<ui::ToggleButton>();
    toggle->image = soundIcon->AddComponent<engine::Image>();
    toggle->image->raycastTarget = false;
    toggle->on.path = "sprites/ui/sound_on.svg";
    toggle->off.path = "sprites/ui/sound_off.svg";
    screen->soundButton = toggle;
    screen->settingsButton = ui::UiKit::AddGrownUpButton("SettingsButton", canvas, {0, 1}, {164, -58}, {90, 90},
                                                         {0.55f, 0.6f, 0.75f, 1}, "sprites/ui/settings.svg");
    // Top right: the player's profile button with the chosen avatar.
    screen->profileButtonAnchor = AddRect("ProfileButtonAnchor", canvas, {1, 1}, {-72, -70}, ProfileButton::SIZE);
    ProfileButton::Add(screen->profileButtonAnchor, {0.5f, 0.5f}, {0, 0}, screen);
    // Under it, whose progress the screen shows (hidden until someone signs in).
    engine::GameObject* nameTag = ui::UiKit::AddIcon("PlayerNameTag", canvas, {}, {150, 34}, "")->GetGameObject();
    nameTag->Rect()->anchorMin = nameTag->Rect()->anchorMax = {1, 1};
    nameTag->Rect()->anchoredPosition = {-80, -148};
    nameTag->GetComponent<engine::Image>()->sprite.svgText =
        ui::UiKit::RoundedRectSvg({150, 34}, 17, ui::UiKit::PANEL, ui::UiKit::PANEL_EDGE, 3);
    screen->playerName = ui::UiKit::AddLabel("PlayerName", nameTag, {}, {140, 30}, 22);
    nameTag->SetActive(false);

    // Along the bottom: sign-in and save on the left, the leaderboards on the right.
    screen->logInButton = ui::UiKit::AddButton("LogInButton", canvas, {0.5f, 0.0f}, {-290, 58}, {96, 90},
                                               ui::UiKit::GREEN, "sprites/ui/sign_in.svg");
    screen->saveButton = ui::UiKit::AddButton("SaveButton", canvas, {0.5f, 0.0f}, {-180, 58}, {96, 90},
                                              ui::UiKit::BLUE, "sprites/ui/save.svg");
    // Between them, under the page dots: the coins with the "+" of the free-coins offer.
    screen->coinsPanel = ui::CoinsPanel::Add(screen, canvas, {0.5f, 0.0f}, {0.5f, 0.5f}, {10, 58});
    AddLeaderboardButton("LeaderboardButton", canvas, 180, screen, true);
    AddLeaderboardButton("ModeLeaderboardButton", canvas, 290, screen, false);
    // Bottom right corner: the brush of "My pictures".
    screen->paintButtonSpot = AddRect("PaintButtonSpot", canvas, {1, 0}, {-72, 58}, {90, 90});
    screen->paintButton = ui::UiKit::AddButton("PaintButton", screen->paintButtonSpot, {0.5f, 0.5f}, {}, {90, 90},
                                               ui::UiKit::BLUE, "sprites/ui/brush.svg");

    ui::UiKit::AddDialogLayers(screen, canvas);
    return screen;
}

}  // namespace menus
