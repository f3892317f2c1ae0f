#pragma once
// The home screen: the four modes with the player's score and stars in each,
// on a strip of pages; sound on and off, settings, sign-in, saving,
// leaderboards, and a question before the game is left with the back key.
//
// States: idle; signing in (IsLoading); a dialog up (IsDialogShowing);
// leaving after a mode was chosen (playButtonPressed), when the mode buttons
// and the save button are ignored until the next scene comes.
#include <array>

#include "core/LevelMode.h"
#include "engine/GameObject.h"
#include "core/AudioData.h"
#include "ui/BaseUI.h"

namespace tessera::services {
class IGameServices;
}
namespace ui {
class Button;
class CoinsPanel;
class ToggleButton;
}  // namespace ui

namespace menus {

class LevelModeButton;
class PageButton;
class ScrollSnap;

class HomeUI : public ui::BaseUI {
public:
    static constexpr float LEAVE_DELAY = 0.2f;  // from the press to the curtain

    // Whether the start-up sign-in was decided in this run; kept across home scenes.
    static inline bool CloudInitialized = false;

    LevelModeButton* levelNormalButton = nullptr;
    LevelModeButton* levelHardButton = nullptr;
    LevelModeButton* levelNormalTimedButton = nullptr;
    LevelModeButton* levelHardTimedButton = nullptr;
    ui::Button* logInButton = nullptr;
    ui::ToggleButton* soundButton = nullptr;
    ScrollSnap* scroller = nullptr;
    core::AudioData clickAudio;
    bool playButtonPressed = false;

    // Shown once the settings dialog's template exists; until then there is
    // nothing to open, and a button that does nothing would be a dead end.
    ui::Button* settingsButton = nullptr;
    ui::Button* saveButton = nullptr;
    ui::CoinsPanel* coinsPanel = nullptr;  // with the "+" of the store's free coins
    engine::Text* playerName = nullptr;    // by the profile button: whose progress is shown
    std::vector<PageButton*> pageButtons;
    // Empty places kept for what other parts of the game put on this screen.
    engine::GameObject* profileButtonAnchor = nullptr;  // the player's profile button
    engine::GameObject* menuPictureSpot = nullptr;      // the board picture with eyes
    engine::GameObject* paintButtonSpot = nullptr;      // "My pictures"
    ui::Button* paintButton = nullptr;                  // the brush that opens "My pictures"
    engine::GameObject* squaresSpot = nullptr;          // drifting squares behind everything

    // Configured with the scene; left empty, the running platform's.
    tessera::services::IGameServices* gameServices = nullptr;

    // The screen of the scene now shown, if it is this one.
    static HomeUI* Current() { return current.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnUpdate() override;

    // The four mode buttons show the progress store's figures.
    void Initialize();

    void PlayButtonPressed(LevelModeButton* modeButton);
    void SignInButtonPressed(ui::Button* button);
    void SoundTogglePressed();
    // The one place the settings dialog opens from.
    void OpenSettingsDialog(ui::Button* button);
    // The brush: "My pictures", ignored like the mode buttons.
    void PaintButtonPressed(ui::Button* button);
    void SaveButtonPressed(ui::Button* button);
    void OnNextPageButtonPressed(ui::Button* button);
    void OnPrevPageButtonPressed(ui::Button* button);
    void OnPageButtonPressed(PageButton* button);
    void QuitApplication(ui::Button* confirmButton);
    // For the profile's dialogs: close, fade the shade, and run onComplete at once.
    void CloseDialog(ui::BaseDialog* dialog, std::function<void()> onComplete);
    using ui::BaseUI::CloseDialog;

    // Cloud events.
    void OnCloudInitialized();
    void OnSignedInChanged(bool signedIn);

    std::array<LevelModeButton*, 4> ModeButtons() const {
        return {levelNormalButton, levelHardButton, levelNormalTimedButton, levelHardTimedButton};
    }

private:
    static inline engine::Handle<HomeUI> current;
    void SignIn();
    engine::Routine ExitAsync();
    // "PROGRESS CANNOT BE SAVED" with its reason, once a run, when it is so.
    void ShowSaveProblemOnce();
    bool PagesBusy() const;
    void ShowLogInButton();
    void ShowPlayerName();
    // After a sign-in to a player who never saved: take along the progress of play without sign-in?
    void OfferGuestProgress();
    engine::Routine OfferGuestProgressAsync();

    tessera::services::IGameServices* listenedTo = nullptr;
};

}  // namespace menus
