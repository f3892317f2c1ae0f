// "MainMenu" for now: the game's title over a little board that is one piece
// short of finished, a big button for each of the four modes, which leads to
// the board choice, and the settings, profile and sign-in buttons. Scores,
// stars and the rest come with the home screen proper.
#include <array>

#include "app/SceneKit.h"
#include "app/SceneRegistry.h"
#include "effects/SkyScene.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Tween.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "menus/ProfileButton.h"
#include "menus/ProfileTemplates.h"
#include "menus/SettingsDialog.h"
#include "menus/SettingsDialogTemplate.h"
#include "services/PlatformServices.h"
#include "services/SignInPreference.h"
#include "ui/BaseUI.h"
#include "ui/Button.h"
#include "ui/Level.h"
#include "ui/MessageDialog.h"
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
    ui::Button* settingsButton = nullptr;
    ui::Button* logInButton = nullptr;
    tessera::services::IGameServices* cloud = nullptr;

    // Until the home screen proper arrives: sign-in by the button, remembered
    // for the next start, so the profile can be seen signed in.
    void OnEnable() override {
        if (cloud) cloud->OnSignedInChanged.Subscribe(this, &MainMenuPlaceholder::OnSignedInChanged);
    }
    void OnDisable() override {
        if (cloud) cloud->OnSignedInChanged.Unsubscribe(this);
    }

    void Start() override {
        for (size_t i = 0; i < MODES.size(); ++i)
            modeButtons[i]->onButtonPressed.Subscribe([this, i] { ChooseMode(i); });
        settingsButton->onButtonPressed.Subscribe([this] {
            if (!chosen) menus::SettingsDialog::Open(this, settingsButton);
        });
        logInButton->onButtonPressed.Subscribe([this] { SignInPressed(); });
        logInButton->GetGameObject()->SetActive(cloud && !cloud->IsSignedIn());
        // The rotation lock as the settings left it (a desktop keeps the wish only).
        const int lock = engine::Prefs::GetInt(core::PlayerPreferences::LOCK_SCREEN_ROTATION,
                                               core::Constants::LOCK_SCREEN_ROTATION_DEFAULT);
        engine::Screen::SetAutoRotation(lock <= 0, lock <= 0);
        // Once a run: a player who signed in before is signed in again.
        static bool startUpSignInTried = false;
        if (!startUpSignInTried && cloud && tessera::services::SignInPreference::IsAutomatic()) SignIn();
        startUpSignInTried = true;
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

    void SignInPressed() {
        if (chosen || IsDialogShowing() || IsLoading() || !cloud) return;
        ui::Utils::ButtonPressed(logInButton->Rect(), logInButton->clickAudio, core::Constants::BUTTON_SQUEEZE_SCALE,
                                 [this] { SignIn(); });
    }

    void SignIn() {
        SetLoading(true);
        engine::Handle<MainMenuPlaceholder> self = this;
        cloud->SignIn(true, [self](bool success) {
            if (!self.Get()) return;
            self->SetLoading(false);
            if (success) return;
            self->ShowShadePanel();
            self->ShowMessageDialog(ui::Messages::ERROR_TITLE, ui::Messages::LOG_IN_FAILED);
        });
    }

    void OnSignedInChanged(bool signedIn) {
        tessera::services::SignInPreference::Remember(signedIn);
        logInButton->GetGameObject()->SetActive(!signedIn);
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
    // The settings in the top-right corner, the profile in the top-left.
    menus::RegisterSettingsDialogTemplate();
    menus::RegisterProfileTemplates();
    screen->settingsButton = ui::UiKit::AddButton("SettingsButton", canvas, {1.0f, 1.0f}, {-70, -70}, {96, 96},
                                                  ui::UiKit::BLUE, "sprites/ui/settings.svg");
    menus::ProfileButton::Add(canvas, {0.0f, 1.0f}, {80, -80}, screen);
    if (auto* running = tessera::services::PlatformServices::Current()) screen->cloud = &running->GameServices();
    screen->logInButton = ui::UiKit::AddButton("LogInButton", canvas, {0.0f, 1.0f}, {80, -185}, {130, 72},
                                               ui::UiKit::GREEN, "sprites/ui/log_in.svg");
    ui::UiKit::AddDialogLayers(screen, canvas);
}

}  // namespace app
