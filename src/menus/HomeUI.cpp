#include "menus/HomeUI.h"

#include "engine/Language.h"
#include "core/Constants.h"
#include "core/GrownUpRules.h"
#include "core/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "menus/LevelModeButton.h"
#include "menus/MyPictures.h"
#include "menus/PageButton.h"
#include "menus/SettingsDialog.h"
#include "menus/ScrollSnap.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "services/SignInPreference.h"
#include "ui/Button.h"
#include "ui/ConfirmDialog.h"
#include "ui/Level.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenTransition.h"
#include "ui/ToggleButton.h"
#include "ui/Utils.h"

namespace menus {
namespace {

using tessera::services::GameDataManager;
constexpr float SQUEEZE = core::Constants::BUTTON_SQUEEZE_SCALE;
constexpr const char* SETTINGS_DIALOG = "SettingsDialog";
constexpr const char* TAKE_PROGRESS_DIALOG = "TakeProgressDialog";

}  // namespace

// Services configured beforehand win over the running platform's. With neither, gameServices stays
// null, which the rest of the class treats as signed out. This has to come before OnEnable, which
// subscribes to whatever was found here.
void HomeUI::Awake() {
    BaseUI::Awake();
    current = this;
    engine::Application::SetTargetFrameRate(core::Constants::LOWER_FRAMERATE);
    if (!gameServices)
        if (auto* running = tessera::services::PlatformServices::Current()) gameServices = &running->GameServices();
}

void HomeUI::OnEnable() {
    GameDataManager::OnGameDataLoaded.Subscribe([this] { Initialize(); }, this);
    if (gameServices) {
        gameServices->OnInitializeComplete.Subscribe(this, &HomeUI::OnCloudInitialized);
        gameServices->OnSignedInChanged.Subscribe(this, &HomeUI::OnSignedInChanged);
        // gameServices is public and can be changed while the screen is enabled. Keeping the
        // object that was really subscribed to lets OnDisable unsubscribe from that one and not
        // from its replacement.
        listenedTo = gameServices;
    }
}

void HomeUI::OnDisable() {
    GameDataManager::OnGameDataLoaded.Unsubscribe(this);
    if (listenedTo) {
        listenedTo->OnInitializeComplete.Unsubscribe(this);
        listenedTo->OnSignedInChanged.Unsubscribe(this);
    }
    listenedTo = nullptr;
}

void HomeUI::Start() {
    for (LevelModeButton* button : ModeButtons())
        if (button) button->onClick.Subscribe([this](LevelModeButton* b) { PlayButtonPressed(b); }, this);
    if (logInButton) logInButton->onButtonPressed.Subscribe([this] { SignInButtonPressed(logInButton); }, this);
    if (soundButton) soundButton->onButtonPressed.Subscribe([this] { SoundTogglePressed(); }, this);
    if (saveButton) saveButton->onButtonPressed.Subscribe([this] { SaveButtonPressed(saveButton); }, this);
    if (paintButton) paintButton->onButtonPressed.Subscribe([this] { PaintButtonPressed(paintButton); }, this);
    if (settingsButton) {
        settingsButton->GetGameObject()->SetActive(
            engine::Templates::Exists(DialogPath(SETTINGS_DIALOG)));
        settingsButton->onButtonPressed.Subscribe([this] { OpenSettingsDialog(settingsButton); }, this);
    }
    if (scroller) {
        if (ui::Button* next = scroller->nextButton)
            next->onButtonPressed.Subscribe([this, next] { OnNextPageButtonPressed(next); }, this);
        if (ui::Button* prev = scroller->prevButton)
            prev->onButtonPressed.Subscribe([this, prev] { OnPrevPageButtonPressed(prev); }, this);
    }
    for (PageButton* page : pageButtons)
        page->onButtonPressed.Subscribe([this, page] { OnPageButtonPressed(page); }, this);

    Initialize();
    ui::ShowSoundSwitch(soundButton);
    const bool rotate = engine::Prefs::GetInt(core::PlayerPreferences::LOCK_SCREEN_ROTATION,
                                              core::Constants::LOCK_SCREEN_ROTATION_DEFAULT) <= 0;
    engine::Screen::SetAutoRotation(rotate, rotate);
    ShowLogInButton();
    // The platform started before this screen was made (the loading screen
    // starts it): it has no event left to send, so take its start as heard.
    if (gameServices && gameServices->IsInitialized()) OnCloudInitialized();
    // Arrives behind its own curtain and uncovers itself.
    if (screenTransition) {
        screenTransition->SetScreenActive(true);
        screenTransition->CrossFadeEnd();
    }
    SetInitialized(true);
}

// Can be repeated freely, since it only rewrites the labels.
void HomeUI::Initialize() {
    const GameDataManager* progress = GameDataManager::Instance();
    if (!progress) return;  // nothing held: the labels keep their zeros
    constexpr core::LevelMode MODES[] = {core::LevelMode::Normal, core::LevelMode::Hard, core::LevelMode::NormalTimed,
                                         core::LevelMode::HardTimed};
    // Paired with MODES by index, so both orders must agree: index 2 is levelNormalTimedButton and
    // LevelMode::NormalTimed. Reordering one alone would show a mode's figures on another mode's
    // card.
    const auto buttons = ModeButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->Initialize(*progress, MODES[i]);
}

void HomeUI::OnUpdate() {
    ShowSaveProblemOnce();
    if (!engine::Input::TakeBack()) return;
    // While leaving there is nothing left to ask about; in a classroom there is no leaving, and where
    // the game cannot close itself (a page in a browser) nothing to ask.
    if (!engine::Application::CanQuit() || IsDialogShowing() || IsLoading() || playButtonPressed ||
        core::GrownUpRules::noQuitting)
        return;
    SetDialogShowing(true);
    StartRoutine(ExitAsync());
}

// The stored progress is read a frame or two after the screen starts, so
// whether it can be kept is only known then; the parent is told once a run.
void HomeUI::ShowSaveProblemOnce() {
    if (IsDialogShowing() || IsLoading() || playButtonPressed) return;
    GameDataManager* progress = GameDataManager::Instance();
    if (!progress || !progress->IsInStepWithStorage()) return;
    if (const std::optional<std::string> message = progress->TakeSaveProblemMessage()) {
        ShowShadePanel();
        ShowMessageDialog(engine::Tr(GameDataManager::SAVE_PROBLEM_TITLE), *message);
    }
}

engine::Routine HomeUI::ExitAsync() {
    ShowShadePanel();
    // The template has to be loaded before CreateDialog can build from it, hence the wait with the
    // shade already up.
    co_await engine::Templates::LoadAsync(DialogPath("ExitDialog"));
    auto* dialog = CreateDialog<ui::ConfirmDialog>("ExitDialog");
    if (!dialog) co_return;
    BindClose(dialog);
    if (ui::Button* confirm = dialog->confirmButton.Get())
        confirm->onButtonPressed.Subscribe([this, confirm] { QuitApplication(confirm); });
    ShowDialog(dialog, false);
}

void HomeUI::QuitApplication(ui::Button* confirmButton) {
    ui::Utils::ButtonPressed(confirmButton->Rect(), confirmButton->clickAudio, SQUEEZE,
                             [] { engine::Application::Quit(); });
}

void HomeUI::PlayButtonPressed(LevelModeButton* modeButton) {
    if (IsDialogShowing() || playButtonPressed) return;
    playButtonPressed = true;
    if (ui::Level* level = ui::Level::Instance()) {
        level->SetMode(modeButton->startMode);
        level->PlayPicture(nullptr);  // the boards, not a saved picture
    }
    ui::ScreenTransition* curtain = screenTransition;
    engine::Tweens::DelayedCall(
        LEAVE_DELAY,
        [curtain] {
            curtain->CrossFadeStart([] { engine::Scenes::Load(core::Constants::SceneName::SelectBoard); });
        },
        GetGameObject());
    ui::Utils::ButtonPressed(modeButton->GetGameObject()->Rect(), clickAudio, SQUEEZE);
}

// Shares playButtonPressed with the mode buttons, so whichever is pressed first decides the next
// scene.
void HomeUI::PaintButtonPressed(ui::Button* button) {
    if (IsDialogShowing() || playButtonPressed) return;
    playButtonPressed = true;
    ui::Utils::LoadScene(button->Rect(), button->clickAudio, screenTransition, MyPictures::SCENE, SQUEEZE);
}

void HomeUI::SignInButtonPressed(ui::Button* button) {
    if (IsDialogShowing() || IsLoading()) return;
    engine::Handle<HomeUI> self = this;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, SQUEEZE, [self] {
        // The screen may have become busy during the squeeze.
        if (self && !self->IsLoading() && !self->IsDialogShowing()) self->SignIn();
    });
}

void HomeUI::SignIn() {
    if (!gameServices) return;
    SetLoading(true);
    engine::Handle<HomeUI> self = this;
    gameServices->SignIn(true, [self](bool success) {
        if (!self) return;  // the player left the home screen meanwhile
        self->SetLoading(false);
        // Whatever failed, the way to try again is back on screen.
        self->ShowLogInButton();
        if (success) {
            if (!self->IsDialogShowing() && self->gameServices->CanTakeGuestProgress()) self->OfferGuestProgress();
            return;
        }
        // A child who cancelled the name screen changed their mind: no error.
        if (self->gameServices->WasSignInCancelled()) return;
        if (self->IsDialogShowing()) return;  // never two dialogs at once
        self->ShowShadePanel();
        self->ShowMessageDialog(engine::Tr(ui::Messages::ERROR_TITLE), engine::Tr(ui::Messages::LOG_IN_FAILED));
    });
}

// Decides once per run, as the flag is static. Already signed in: the button is hidden and nothing
// starts. Signed out with automatic sign-in: the button is hidden and SignIn runs. Signed out
// without it: the button is shown and the player decides.
void HomeUI::OnCloudInitialized() {
    if (CloudInitialized) return;
    CloudInitialized = true;
    const bool automatic = tessera::services::SignInPreference::IsAutomatic();
    if (logInButton) logInButton->GetGameObject()->SetActive(!automatic && !(gameServices && gameServices->IsSignedIn()));
    if (automatic && !(gameServices && gameServices->IsSignedIn())) SignIn();
}

void HomeUI::OnSignedInChanged(bool signedIn) {
    tessera::services::SignInPreference::Remember(signedIn);
    if (logInButton) logInButton->GetGameObject()->SetActive(!signedIn);
    ShowPlayerName();
}

void HomeUI::ShowLogInButton() {
    if (logInButton) logInButton->GetGameObject()->SetActive(!(gameServices && gameServices->IsSignedIn()));
    ShowPlayerName();
}

void HomeUI::ShowPlayerName() {
    if (!playerName) return;
    // Whose progress the screen shows: a signed-in player's name; none for play without sign-in.
    const bool signedIn = gameServices && gameServices->IsSignedIn();
    playerName->GetGameObject()->Parent()->SetActive(signedIn);
    if (signedIn) playerName->SetText(engine::Upper(gameServices->GetPlayerDisplayName()));
}

void HomeUI::OfferGuestProgress() {
    SetDialogShowing(true);
    StartRoutine(OfferGuestProgressAsync());
}

engine::Routine HomeUI::OfferGuestProgressAsync() {
    ShowShadePanel();
    co_await engine::Templates::LoadAsync(DialogPath(TAKE_PROGRESS_DIALOG));
    auto* dialog = CreateDialog<ui::ConfirmDialog>(TAKE_PROGRESS_DIALOG);
    if (!dialog) co_return;
    tessera::services::IGameServices* services = gameServices;
    engine::Handle<ui::BaseDialog> handle = dialog;
    // No: the player's own new copy is stored, so the question is not asked again.
    if (ui::Button* no = dialog->closeButton.Get())
        no->onButtonPressed.Subscribe([this, handle, services] {
            if (!handle || handle->IsClosing()) return;
            services->SaveStorage();
            CloseDialog(handle.Get());
        });
    if (ui::Button* yes = dialog->confirmButton.Get())
        yes->onButtonPressed.Subscribe([this, handle, services] {
            if (!handle || handle->IsClosing()) return;
            services->TakeGuestProgress();  // the load that follows shows it on the mode cards
            CloseDialog(handle.Get());
        });
    ShowDialog(dialog, false);
}

void HomeUI::SoundTogglePressed() {
    if (!soundButton || IsDialogShowing()) return;
    ui::ToggleButton* toggle = soundButton;
    const core::AudioData click = clickToggleAudio;
    ui::Utils::ButtonPressed(toggle->Rect(), {}, SQUEEZE, [toggle] { toggle->interactable = true; })
        .OnStart([toggle, click] {
            toggle->Switch();
            toggle->interactable = false;
            engine::Prefs::SetInt(core::PlayerPreferences::SOUND, toggle->IsOn() ? 1 : 0);
            engine::Prefs::Save();
            click.Play();
        });
}

void HomeUI::OpenSettingsDialog(ui::Button* button) {
    // The dialog's own opening: ignored while a dialog is up, squeeze with
    // the shade, then the slide-in with its close button bound.
    SettingsDialog::Open(this, button);
}

void HomeUI::SaveButtonPressed(ui::Button* button) {
    if (IsDialogShowing() || playButtonPressed) return;
    SetDialogShowing(true);  // a second press during the squeeze is not a second message
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, SQUEEZE, [this] {
        // Saves reach storage only once stored progress was read, and a mode
        // whose stored progress could not be taken is kept in memory only:
        // then saying "saved" would be false.
        GameDataManager* progress = GameDataManager::Instance();
        if (progress && progress->IsInStepWithStorage()) progress->SaveGameData();
        if (!progress || !progress->IsInStepWithStorage() || progress->SaveProblem()) {
            ShowMessageDialog(engine::Tr(ui::Messages::ERROR_TITLE), engine::Tr(ui::Messages::GAME_NOT_SAVED));
            return;
        }
        ShowMessageDialog(engine::Tr(ui::Messages::SAVED_TITLE), engine::Tr(ui::Messages::GAME_SAVED));
    }).OnStart([this] { ShowShadePanel(); });
}

// A strip still moving counts as busy, so presses during a page change are dropped, not queued.
// Without a strip only a dialog counts.
bool HomeUI::PagesBusy() const { return IsDialogShowing() || (scroller && scroller->IsMoving()); }

void HomeUI::OnNextPageButtonPressed(ui::Button* button) {
    if (PagesBusy()) return;
    ScrollSnap* strip = scroller;
    // The page moves as the squeeze starts, not after it. The strip is used unchecked because
    // Start wires the arrows only when there is a scroller.
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, SQUEEZE).OnStart([strip] {
        strip->OnNextButtonPressed();
    });
}

void HomeUI::OnPrevPageButtonPressed(ui::Button* button) {
    if (PagesBusy()) return;
    ScrollSnap* strip = scroller;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, SQUEEZE).OnStart([strip] {
        strip->OnPreviousButtonPressed();
    });
}

void HomeUI::OnPageButtonPressed(PageButton* button) {
    if (PagesBusy()) {
        if (scroller) scroller->ShowCheckmarks();  // the dot lit itself under the finger
        return;
    }
    ScrollSnap* strip = scroller;
    // Copied out so that the callback needs only the strip and a number, not the dot.
    const int page = button->pageIndex;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, SQUEEZE).OnStart([strip, page] {
        strip->SetPage(page);
    });
}

void HomeUI::CloseDialog(ui::BaseDialog* dialog, std::function<void()> onComplete) {
    // EndDialog runs before onComplete, so follow-up work begins with this dialog already ended.
    // An empty onComplete is allowed.
    CloseDialogThen(dialog, [this, onComplete = std::move(onComplete)] {
        EndDialog();
        if (onComplete) onComplete();
    });
}

}  // namespace menus
