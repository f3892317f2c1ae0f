// "MainMenu" for now: the game's title over a little board that is one piece
// short of finished, and a big button for each of the four modes, which leads
// to the board choice. Scores, stars, sign-in and settings come with the home
// screen proper.
#include <array>

#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "effects/SkyScene.h"
#include "core/Constants.h"
#include "engine/Application.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/ModeButton.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"
#include "ui/Utils.h"

namespace app {
namespace {

constexpr std::array<core::LevelMode, 4> MODES = {core::LevelMode::Normal, core::LevelMode::Hard,
                                                  core::LevelMode::NormalTimed, core::LevelMode::HardTimed};

class MainMenuPlaceholder : public ui::BaseUI {
public:
    std::array<ui::Button*, 4> modeButtons{};

    void Start() override {
        engine::Application::SetTargetFrameRate(30);  // a menu: smooth enough, half the work
        for (size_t i = 0; i < MODES.size(); ++i)
            modeButtons[i]->onButtonPressed.Subscribe([this, i] { ChooseMode(i); });
        // Arrives behind its own curtain and uncovers itself.
        screenTransition->SetScreenActive(true);
        screenTransition->CrossFadeEnd();
    }

private:
    void ChooseMode(size_t i) {
        if (chosen || IsDialogShowing()) return;
        chosen = true;
        if (ui::Level* level = ui::Level::Instance()) level->SetMode(MODES[i]);
        ui::Utils::LoadScene(modeButtons[i]->Rect(), modeButtons[i]->clickAudio, screenTransition,
                             core::Constants::SceneName::SelectBoard, core::Constants::BUTTON_SQUEEZE_SCALE);
    }

    bool chosen = false;
};

}  // namespace

void BuildMainMenuScene() {
    AddSceneServices();
    effects::AddCameraAndSky();
    engine::GameObject* canvas = AddCanvas();
    AddTitle(canvas, {0, -120}, 130);

    // The picture is 600 x 420; its last piece is a picture of its own so it
    // can hover over its place, as if waiting for a finger.
    constexpr float SCALE = 0.7f;
    engine::GameObject* picture =
        ui::UiKit::AddRect("Picture", canvas, {0.5f, 0.0f}, {0, 175}, {600 * SCALE, 420 * SCALE});
    picture->AddComponent<engine::Image>()->sprite.path = "sprites/scenes/menu_picture.svg";
    engine::GameObject* piece =
        ui::UiKit::AddRect("Piece", picture, {0.5f, 0.5f}, {200 * SCALE, 96 * SCALE}, {200 * SCALE, 200 * SCALE});
    piece->AddComponent<engine::Image>()->sprite.path = "sprites/scenes/menu_piece.svg";
    // Moving, not scaling: a moved picture is copied as it is, a scaled one redrawn.
    engine::Tweens::MoveAnchoredY(piece->GetComponent<engine::RectTransform>(), 96 * SCALE + 14, 1.1f)
        .SetEase(engine::Ease::ExpoInOut)
        .SetPingPong(0);

    // Two modes either side of the picture: placing on the left, turning on the right.
    auto* screen = canvas->AddComponent<MainMenuPlaceholder>();
    const std::array<engine::Vec2, 4> positions = {engine::Vec2{-340, 245}, engine::Vec2{340, 245},
                                                   engine::Vec2{-340, 105}, engine::Vec2{340, 105}};
    for (size_t i = 0; i < MODES.size(); ++i)
        screen->modeButtons[i] =
            ui::ModeButton::Add("ModeButton", canvas, {0.5f, 0.0f}, positions[i], {180, 110}, MODES[i]);
    ui::UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace app
