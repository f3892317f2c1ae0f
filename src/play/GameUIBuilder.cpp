/*
 * Creates the objects of the in-game screen on the canvas and connects them to a GameUI. AddGameUI
 * first adds the GameUI component and links it with the game; the helpers then build one group
 * each, store pointers to what they made in the screen's public fields and subscribe lambdas that
 * pass button presses to its handlers. Groups that slide take their start positions from GameUI's
 * constants, so the layout here and the movement there share one set of numbers. The rays
 * background is not built with the screen: RegisterGameUITemplates stores its builder under a
 * name, to be created on request.
 */
#include "play/GameUIBuilder.h"

#include <algorithm>
#include <string>

#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "effects/RaysBackground.h"
#include "effects/RaysMesh.h"
#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "play/BlockGame.h"
#include "play/BlockTable.h"
#include "play/GameUI.h"
#include "services/GameDataManager.h"
#include "ui/CoinsPanel.h"
#include "ui/HandIcon.h"
#include "ui/HelpButton.h"
#include "ui/Level.h"
#include "ui/ResultDialogTemplates.h"
#include "ui/ToggleButton.h"
#include "ui/UiKit.h"

namespace play {
namespace {

namespace kit = ui::UiKit;

constexpr engine::Color ORANGE{1.0f, 0.62f, 0.16f, 1};
constexpr engine::Color PURPLE{0.69f, 0.42f, 0.88f, 1};
constexpr engine::Color PINK{1.0f, 0.45f, 0.62f, 1};
constexpr engine::Vec2 SIDE_BUTTON{64, 64};
// Centre to centre: 64 for a button and 10 for the gap below it.
constexpr float SIDE_STEP = 74;

// The pivot is the point of the rect that lies at `position`; panels that slide past an edge need
// it on a side or corner instead of the centre.
engine::GameObject* AddRect(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = kit::AddRect(name, parent, anchor, position, size);
    object->Rect()->pivot = pivot;
    return object;
}

// Returns the image so that a caller can turn raycastTarget off where the background must not
// catch touches.
engine::Image* AddBackground(engine::GameObject* object, engine::Vec2 size, float radius, engine::Color fill,
                             engine::Color edge) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite.svgText = kit::RoundedRectSvg(size, radius, fill, edge, 6);
    return image;
}

// A control that is not a plain button (the help button, the sound switch):
// the same rounded face as the kit's buttons, with its picture on top.
template <class T>
T* AddControl(const std::string& name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
              engine::Color face, engine::Image*& picture) {
    engine::GameObject* object = kit::AddRect(name, parent, {0.5f, 0.5f}, position, size);
    // For a 64 x 64 control the corner radius is 22.4, and the edge is the face colour at three
    // quarters of its brightness.
    AddBackground(object, size, std::min(size.x, size.y) * 0.35f, face,
                  {face.r * 0.75f, face.g * 0.75f, face.b * 0.75f, 1});
    const float side = std::min(size.x, size.y) * 0.62f;
    // Handed out through the reference because the caller must give it to the control's own image
    // field.
    picture = kit::AddIcon("Icon", object, {}, {side, side}, "");
    return object->AddComponent<T>();
}

engine::GameObject* BuildRaysBackground(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("RaysBackground", parent);
    auto* rays = root->AddComponent<effects::RaysBackground>();
    auto addSprite = [root](const char* name, const char* path, engine::Vec2 size, int order) {
        engine::GameObject* object = engine::GameObject::Create(name, root);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->image.path = path;
        sprite->size = size;
        // Over the board and every piece, under the dialog on the canvas.
        sprite->sortingLayer = engine::SortingLayer::Foreground;
        // The backdrop passes 1 and the rays 2, so both lie above the highest order in use and the
        // rays draw over the backdrop.
        sprite->sortingOrder = core::Constants::MAX_SORTING_ORDER + order;
        return sprite;
    };
    // The dusk that dims the level behind the rays: one colour all over.
    engine::SpriteRenderer* backdrop = addSprite("Backdrop", "", {19.2f, 10.8f}, 1);
    // A flat colour loses nothing when stretched, so 4 x 4 pixels are enough for the 19.2 x 10.8
    // units it covers. At 0.75 opacity the level still shows through.
    backdrop->image.svgText = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                              R"(<rect width="4" height="4" fill="#1B2A5A" fill-opacity="0.75"/></svg>)";
    backdrop->plain = true;
    rays->backgroundRenderer = backdrop;
    // The rays have an object of their own, so turning it leaves the backdrop still.
    engine::SpriteRenderer* turning = addSprite("Rays", "", {12, 12}, 2);
    turning->mesh = effects::RaysMesh(12);
    rays->raysRenderer = turning;
    rays->raysTransform = turning->GetGameObject();
    return root;
}

void AddCoinsPanel(GameUI* screen, engine::GameObject* canvas) {
    // Starts in its shown place, 25 units below the top edge (-50 * 0.5); the hidden place is 25
    // above it.
    screen->coinsPanel = ui::CoinsPanel::Add(screen, canvas, {1, 1}, {1, 0.5f}, {-8, GameUI::COINS_SHOWN_Y})
                             ->GetGameObject()
                             ->Rect();
}

void AddHintPanel(GameUI* screen, engine::GameObject* canvas) {
    // With the top-left pivot at HINT_SHOWN, (-70, 70) from the corner, a 64-unit panel keeps a
    // margin of 6 to the right and bottom edges. A larger size would use that margin up.
    const engine::Vec2 size{64, 64};
    // Pivot on its top-left corner: at (0, 0) it lies just off the bottom-right corner.
    engine::GameObject* panel = AddRect("HintPanel", canvas, {1, 0}, {0, 1}, GameUI::HINT_SHOWN, size);
    ui::Button* hint = kit::AddButton("HintButton", panel, {0.5f, 0.5f}, {}, size, ORANGE, "sprites/ui/hint.svg");
    engine::GameObject* price = AddRect("Price", hint->GetGameObject(), {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {56, 24});
    // The pill overlaps the upper part of the button, so it must let touches through to it.
    AddBackground(price, {56, 24}, 12, kit::PANEL, kit::PANEL_EDGE)->raycastTarget = false;
    kit::AddIcon("Coin", price, {-14, 0}, {18, 18}, "sprites/ui/coin.svg");
    kit::AddLabel("Amount", price, {9, 0}, {30, 22}, 16, std::to_string(GameUI::HINT_PRICE));
    hint->onButtonPressed.Subscribe([screen, hint] { screen->ShowHint(hint); });
    screen->hintPanel = panel->Rect();
    screen->hintButton = hint;

    // The idle hand points down at the hint button from above.
    engine::GameObject* hand = AddRect("HandIcon", panel, {0.5f, 1}, {0.5f, 0.5f}, {0, 60}, {50, 60});
    hand->GetTransform().SetLocalRotation(180);
    auto* handImage = hand->AddComponent<engine::Image>();
    handImage->sprite.path = "sprites/ui/hand.svg";
    handImage->raycastTarget = false;
    auto* handIcon = hand->AddComponent<ui::HandIcon>();
    // The same 60 as the hand's y position above; keep the two equal when moving the hand.
    handIcon->oscilationStart = 60;
    handIcon->distance = 24;
    hand->SetActive(false);
    screen->handIcon = handIcon;
}

void AddSidePanel(GameUI* screen, engine::GameObject* canvas) {
    const engine::Vec2 size{76, 460};
    // The pivot is on the right edge, so at x = 0 the panel lies wholly left of the canvas. At
    // SIDE_SHOWN_X, 80, its 76 units leave a gap of 4.
    engine::GameObject* panel = AddRect("SidePanel", canvas, {0, 0.5f}, {1, 0.5f}, {GameUI::SIDE_HIDDEN_X, 0}, size);
    AddBackground(panel, size, 26, kit::PANEL, kit::PANEL_EDGE);
    screen->timeText = kit::AddLabel("TimeText", panel, {0, 194}, {72, 56}, 17);
    float y = 124;
    // Hands out the button slots from the top down: 124, 50, -24, -98, -172. The last button ends
    // at -204, inside the panel's bottom at -230; a sixth would not fit.
    auto next = [&y] {
        const float at = y;
        y -= SIDE_STEP;
        return engine::Vec2{0, at};
    };
    screen->selectBoardButton =
        kit::AddButton("SelectBoardButton", panel, {0.5f, 0.5f}, next(), SIDE_BUTTON, kit::BLUE, "sprites/ui/boards.svg");
    screen->shuffleButton =
        kit::AddButton("ShuffleButton", panel, {0.5f, 0.5f}, next(), SIDE_BUTTON, ORANGE, "sprites/ui/shuffle.svg");
    screen->changeColorButton =
        kit::AddButton("ChangeColorButton", panel, {0.5f, 0.5f}, next(), SIDE_BUTTON, PINK, "sprites/ui/palette.svg");
    // Shared by the two controls below: AddControl overwrites it, so the sound button must take
    // its picture before the help button is made.
    engine::Image* picture = nullptr;
    auto* sound = AddControl<ui::ToggleButton>("SoundButton", panel, next(), SIDE_BUTTON, kit::GREEN, picture);
    sound->image = picture;
    sound->on.path = "sprites/ui/sound_on.svg";
    sound->off.path = "sprites/ui/sound_off.svg";
    auto* help = AddControl<ui::HelpButton>("HelpButton", panel, next(), SIDE_BUTTON, PURPLE, picture);
    help->image = picture;
    help->rotationOn.path = "sprites/ui/help_rotate.svg";
    help->rotationOff.path = "sprites/ui/help_move.svg";
    help->clickAudio = {"sounds/click.wav", 1};
    screen->soundButton = sound;
    screen->helpButton = help;

    screen->selectBoardButton->onButtonPressed.Subscribe([screen] { screen->SelectBoardButtonPressed(); });
    screen->shuffleButton->onButtonPressed.Subscribe([screen] { screen->ShuffleButtonPressed(); });
    screen->changeColorButton->onButtonPressed.Subscribe([screen] { screen->ChangeColorButtonPressed(); });
    sound->onButtonPressed.Subscribe([screen] { screen->SoundTogglePressed(); });
    help->onButtonPressed.Subscribe([screen] { screen->ShowHelp(); });
    // Switched off as well as off-screen, so it has to be activated before it can be seen sliding
    // in.
    panel->SetActive(false);
    screen->sidePanel = panel->Rect();
}

void AddTimeLabels(GameUI* screen, engine::GameObject* canvas) {
    const engine::Vec2 pill{136, 40};
    engine::GameObject* remaining = kit::AddRect("TimeRemaining", canvas, {0.5f, 1}, {0, -24}, pill);
    AddBackground(remaining, pill, 20, kit::PANEL, kit::PANEL_EDGE)->raycastTarget = false;
    // The text sits on the pill's own object, so activating or hiding the label's object takes the
    // background and the clock with it.
    auto* label = remaining->AddComponent<engine::Text>();
    label->fontSize = 24;
    label->bold = true;
    label->color = kit::INK;
    kit::AddIcon("Clock", remaining, {-50, 1}, {28, 28}, "sprites/ui/clock.svg");
    remaining->SetActive(false);
    screen->timeRemainingText = label;
}

// Over the shade: the first play counts down behind it.
void AddCountdown(GameUI* screen, engine::GameObject* canvas) {
    const engine::Vec2 badge{210, 210};
    engine::GameObject* countdown = kit::AddRect("CountDown", canvas, {0.5f, 0.5f}, {}, badge);
    auto* disc = countdown->AddComponent<engine::Image>();
    // A radius of half the side, 105 of 210, makes the rounded square a circle.
    disc->sprite.svgText = kit::RoundedRectSvg(badge, badge.x * 0.5f, ORANGE, engine::Color::White(), 10);
    disc->raycastTarget = false;
    auto* number = countdown->AddComponent<engine::Text>();
    number->fontSize = 88;
    number->bold = true;
    number->color = engine::Color::White();
    countdown->SetActive(false);
    screen->countDownText = number;
}

}  // namespace

void RegisterGameUITemplates() {
    ui::RegisterResultDialogTemplates();
    // Whoever opens the rays must ask for this same key, the VFX prefix followed by the name.
    engine::Templates::Register(std::string(core::Constants::ResourceAddress::VFX) + "RaysBackground",
                                BuildRaysBackground);
}

GameUI* AddGameUI(engine::GameObject* canvas, BlockGame* game) {
    // The coins live in the progress store; a level started straight from the
    // command line has no earlier scene that made it (a second one steps aside).
    auto* progress = engine::GameObject::Create("GameDataManager")->AddComponent<tessera::services::GameDataManager>();
    progress->isPersistant = true;

    // Comes before the groups below, since each of them writes into the screen's fields.
    auto* screen = canvas->AddComponent<GameUI>();
    screen->game = game;
    // The touch input resumes a paused level through this pointer without checking it, so it must
    // be set before play starts.
    game->gameUI = screen;

    // The dim backdrop of the first play's tip lies over the board, under the display.
    engine::GameObject* shadow = kit::AddRect("ShadowPanel", canvas, {0.5f, 0.5f}, {}, {0, 0});
    shadow->Rect()->Stretch();
    screen->shadowPanel = shadow->AddComponent<engine::Image>();
    // Fully transparent at first, so that a fade can start from nothing.
    screen->shadowPanel->color = {0.1f, 0.15f, 0.3f, 0};
    shadow->SetActive(false);

    // The order of these calls is the stacking order: the dialog layers go over the display, and
    // the countdown comes last to stay above their shade.
    AddTimeLabels(screen, canvas);
    screen->pauseButton =
        kit::AddButton("PauseButton", canvas, {0, 1}, {36, -34}, {64, 64}, kit::BLUE, "sprites/ui/pause.svg");
    screen->pauseButton->onButtonPressed.Subscribe([screen] { screen->PauseButtonPressed(); });
    AddCoinsPanel(screen, canvas);
    AddHintPanel(screen, canvas);
    AddSidePanel(screen, canvas);
    kit::AddDialogLayers(screen, canvas);
    AddCountdown(screen, canvas);
    return screen;
}

}  // namespace play
