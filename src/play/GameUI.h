#pragma once
// The in-game screen: the head-up display over the play area and everything
// the child does besides moving pieces. It shows the coins and the hint
// button, the time left on a timed board and the countdown before it; pauses
// and resumes with the pause button or the back key, with the side panel of
// the pause (board selection, new pieces, picture colour, sound, help); sells
// hints for coins; shows the move tip; and opens the result dialogs when the
// level ends.
//
// Every handler ignores input while a dialog shows (isDialogShowing), and
// once the screen is leaving the scene a second way out is ignored too.
#include <functional>

#include "core/GameState.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelServices.h"
#include "ui/BaseUI.h"

namespace ui {
class Button;
class HandIcon;
class HelpButton;
class Level;
class ToggleButton;
}  // namespace ui

namespace play {

class BlockGame;

class GameUI : public ui::BaseUI, public LevelScreen {
public:
    static constexpr float THINKING_RATE = 25;      // seconds without a pick-up before the hand points
    static constexpr float REFRESH_RATE = 0.2f;     // seconds between time-label refreshes
    static constexpr float PAUSE_GUARD = 0.3f;      // pause and resume closer than this are ignored
    static constexpr float PANEL_MOVE_TIME = 0.2f;
    static constexpr int HINT_PRICE = 20;           // coins
    static constexpr float FINISH_DIALOG_DELAY = 3;  // seconds after the last piece
    static constexpr float FAILED_DIALOG_DELAY = 2;  // seconds after the time ran out
    static constexpr float SHADOW_FADE_TIME = 0.3f;
    static constexpr float SHADOW_OPACITY = 0.45f;

    // Panel positions, canvas units. The display's sizes were set out at 100
    // pixels per world unit (1920 x 1080); our canvas is 960 x 540, so they are
    // halved here and stay inside the corners the table keeps free of pieces.
    static constexpr float LAYOUT_SCALE = 0.5f;
    static constexpr float COINS_SHOWN_Y = -50 * LAYOUT_SCALE, COINS_HIDDEN_Y = 50 * LAYOUT_SCALE;
    static constexpr engine::Vec2 HINT_SHOWN{-140 * LAYOUT_SCALE, 140 * LAYOUT_SCALE}, HINT_HIDDEN{0, 0};
    static constexpr float SIDE_SHOWN_X = 160 * LAYOUT_SCALE, SIDE_HIDDEN_X = 0;

    static inline engine::Event<> OnPaused;
    static inline engine::Event<int> OnResume;  // raised with 0
    static inline engine::Event<> OnChangeColor;

    // Configured with the screen.
    BlockGame* game = nullptr;
    engine::Image* shadowPanel = nullptr;  // behind the first-play tip
    engine::RectTransform* sidePanel = nullptr;
    engine::RectTransform* hintPanel = nullptr;
    engine::RectTransform* coinsPanel = nullptr;
    ui::Button* pauseButton = nullptr;
    ui::Button* selectBoardButton = nullptr;
    ui::Button* shuffleButton = nullptr;
    ui::Button* changeColorButton = nullptr;
    ui::Button* hintButton = nullptr;
    ui::ToggleButton* soundButton = nullptr;
    engine::Text* timeText = nullptr;           // elapsed time, written at a pause and while paused
    engine::Text* timeRemainingText = nullptr;  // time left of a timed board
    engine::Text* countDownText = nullptr;
    ui::HelpButton* helpButton = nullptr;
    ui::HandIcon* handIcon = nullptr;

    // --- what the level controller calls
    void SetScreenActive(bool active) override;
    engine::Routine OpenMoveTipAsync() override;
    engine::Routine Countdown(int seconds) override;
    void SetInitialized(bool initialized) override { BaseUI::SetInitialized(initialized); }
    // Also the touch input's: a touch on the play area during a pause.
    void ResumeGame() override;

    // --- the controls' handlers
    void PauseButtonPressed();
    void ShuffleButtonPressed();
    void SelectBoardButtonPressed();
    void ChangeColorButtonPressed();
    void SoundTogglePressed();
    void ShowHelp();
    void ShowHint(ui::Button* button);

    // Handlers of the level's end, subscribed while the screen is active.
    void ShowFinishDialog(int currentScore, int currentStarsCount, int hiScore);
    void ShowFailedDialog();

    using BaseUI::CloseDialog;
    // Press animation on the close button, the dialog goes, then onComplete;
    // the shade stays.
    void CloseDialog(ui::BaseDialog* dialog, std::function<void()> onComplete);

    virtual engine::Routine OpenLevelCompletedDialogAsync(int currentScore, int currentStarsCount, int hiScore);
    virtual engine::Routine OpenLevelFailedDialogAsync();

    bool IsCoveredWithHints() const { return isCoveredWithHints; }
    // For a player that is not a finger (the demo) and for unattended runs:
    // the close button of a tip that has finished sliding in, and whether a
    // result dialog has finished popping up.
    ui::Button* TipCloseOnScreen() const;
    bool IsResultDialogOnScreen() const;
    bool IsLeaving() const { return leaving; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    core::GameState State() const;
    bool IsRunningOrPaused() const;
    void OnBackKey();
    void Pause();
    void ShowSidePanels(bool hudActive);
    void HideSidePanels(bool hudActive, std::function<void()> onComplete = nullptr);
    void HideHudPanels();
    // The level has ended: the pause and the panels make way for its result.
    void ClearForResult();
    engine::Routine TipClosingAsync();
    engine::Routine StartRaysBackground();
    // One way out per scene: the first press that leaves wins.
    bool BeginLeaving();
    // The buttons of a result dialog, each once, to the level flow.
    void BindLeave(ui::BaseDialog* dialog, ui::Button* button,
                   void (ui::Level::*transition)(ui::Button*, ui::ScreenTransition*));
    void PlayFrameRate() const;

    bool isCoveredWithHints = false;
    bool leaving = false;
    bool ended = false;  // completed or failed: only the result dialog acts
    bool pausePanelsShown = false;  // asked to slide in, perhaps not yet begun
    float lastTimePauseResumePressed = 0;
    float lastTimeRefreshed = 0;
    engine::Handle<ui::BaseDialog> tip;
    float tipShownAt = 0;
    float resultShownAt = -1;
};

}  // namespace play
