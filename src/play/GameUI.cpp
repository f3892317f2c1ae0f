/*
 * Runs the screen around the board: pause panels, paid hints, the tip before the first play, the
 * result dialogs and the ways out of the level. BlockGame owns the game state; this class reads it
 * through State() and asks for Paused or Running. A first play goes from the tip through
 * TipClosingAsync, with a countdown if timed, into Running, and ends in a finish or failure
 * dialog. Three flags hold input back: a dialog is showing, the level is being left, or the level
 * has ended. Many actions finish in tween callbacks, so conditions are checked again there.
 */
#include "play/GameUI.h"

#include <algorithm>
#include <string>

#include "engine/Language.h"
#include "core/Constants.h"
#include "core/PlayerPreferences.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "play/BlockGame.h"
#include "play/BlockHint.h"
#include "play/BlockTable.h"
#include "play/InputController.h"
#include "services/GameDataManager.h"
#include "ui/Button.h"
#include "ui/HandIcon.h"
#include "ui/HelpButton.h"
#include "ui/Level.h"
#include "ui/LevelCompletedDialog.h"
#include "ui/LevelFailedDialog.h"
#include "ui/ScreenTransition.h"
#include "ui/ToggleButton.h"
#include "ui/Utils.h"

namespace play {

using core::GameState;
using P = core::PlayerPreferences;
using C = core::Constants;

namespace {

// Accepts null, so a scene may do without some of the panels and labels.
void SetActive(engine::Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->GetGameObject() : nullptr; }

}  // namespace

void GameUI::Awake() { BaseUI::Awake(); }

// These events are static, so each subscription made here needs its match in OnDisable, or they
// would call into a screen that is gone.
void GameUI::OnEnable() {
    BlockGame::OnGameCompleted.Subscribe(this, &GameUI::ShowFinishDialog);
    BlockGame::OnGameFailed.Subscribe(this, &GameUI::ShowFailedDialog);
}

void GameUI::OnDisable() {
    BlockGame::OnGameCompleted.Unsubscribe(this);
    BlockGame::OnGameFailed.Unsubscribe(this);
}

void GameUI::OnDestroy() {
    // The screen's own events outlive the scene; what it hung on them goes with it.
    OnPaused.Unsubscribe(this);
    OnResume.Unsubscribe(this);
    OnChangeColor.Unsubscribe(this);
    BaseUI::OnDestroy();
}

void GameUI::Start() {
    ui::ShowSoundSwitch(soundButton);
    const bool hud = game && game->IsHeadUpDisplayActive;
    // With the display on, the coins and hint panels stand in place from the start. Otherwise they
    // stay inactive until a pause slides them in.
    if (hud) {
        if (coinsPanel) coinsPanel->anchoredPosition.y = COINS_SHOWN_Y;
        if (hintPanel) hintPanel->anchoredPosition = HINT_SHOWN;
    }
    SetActive(coinsPanel, hud);
    SetActive(hintPanel, hud);
    // Where the back key pauses, the on-screen button is not needed.
    SetActive(pauseButton, !(game && game->IsPauseWithBackButton));
    if (helpButton) helpButton->Initialize(game && game->Level().IsRotatable());
    PlayFrameRate();
}

void GameUI::PlayFrameRate() const {
    // Kept between the two rates the game writes: a damaged file must neither
    // stop the pacing (0 or less means no limit) nor ask for hundreds a second.
    const int stored = engine::Prefs::GetInt(P::FRAME_RATE, C::FRAME_RATE_DEFAULT);
    engine::Application::SetTargetFrameRate(std::clamp(stored, C::LOWER_FRAMERATE, C::HIGHER_FRAMERATE));
}

// A missing game reads as Preparing. IsRunningOrPaused is then false, and methods that first ask
// for Running or Paused may use the game pointer afterwards without a check of their own.
GameState GameUI::State() const { return game ? game->GetGameState() : GameState::Preparing; }

bool GameUI::IsRunningOrPaused() const {
    const GameState s = State();
    return s == GameState::Running || s == GameState::Paused;
}

// The texts are rewritten once per REFRESH_RATE, while the back key and the hand icon are looked
// at in every frame.
void GameUI::OnUpdate() {
    if (engine::Input::TakeBack()) OnBackKey();
    const float now = engine::Time::Now();
    if (now > lastTimeRefreshed + REFRESH_RATE) {
        if (State() == GameState::Paused && timeText)
            timeText->SetText(ui::Utils::GetFormattedTime(game->TimePassed(), engine::Tr("TIME") + "\n"));
        if (game && game->Level().IsTimed() && timeRemainingText)
            timeRemainingText->SetText(ui::Utils::GetFormattedTime(std::max(0.0f, game->TimeRemaining()), ""));
        lastTimeRefreshed = now;
    }
    if (handIcon) {
        // Idle means that no activity was noted for longer than THINKING_RATE.
        const bool idle = game && game->inputController && game->inputController->LastActivTime + THINKING_RATE < now;
        const bool panelOnScreen = hintPanel && hintPanel->GetGameObject()->ActiveInHierarchy();
        // The hand shows only while a hint could really be bought: some cell is still without a
        // hint, no dialog is in the way and the hint panel is visible.
        handIcon->SetVisible(!isCoveredWithHints && !IsDialogShowing() && panelOnScreen && IsRunningOrPaused() &&
                             idle);
    }
}

// One key both pauses and resumes. PAUSE_GUARD keeps a quick second press from turning the panels
// round in the middle of their slide.
void GameUI::OnBackKey() {
    if (!game || !game->IsPauseWithBackButton) return;
    if (!IsRunningOrPaused() || IsDialogShowing() || leaving) return;
    if (engine::Time::Now() < lastTimePauseResumePressed + PAUSE_GUARD) return;
    if (State() == GameState::Paused)
        ResumeGame();
    else
        Pause();
}

// The pause itself happens in the callback of the button's squeeze.
void GameUI::PauseButtonPressed() {
    if (State() != GameState::Running || IsDialogShowing() || leaving) return;
    ui::Utils::ButtonPressed(pauseButton->Rect(), pauseButton->clickAudio, C::BUTTON_SQUEEZE_SCALE, [this] {
        // The level may have ended during the squeeze: then there is nothing to pause.
        if (State() != GameState::Running || IsDialogShowing()) return;
        // Hidden for the length of the pause; ResumeGame brings it back once the side panel has
        // left.
        pauseButton->GetGameObject()->SetActive(false);
        Pause();
    });
}

// Writes the time at once, since the next refresh in OnUpdate may be a while away, and restarts
// the refresh interval to match.
void GameUI::Pause() {
    if (timeText) timeText->SetText(ui::Utils::GetFormattedTime(game->TimePassed(), engine::Tr("TIME") + "\n"));
    game->PauseGame();  // Paused, and the touch input lets go of a held piece
    ShowSidePanels(game->IsHeadUpDisplayActive);
    OnPaused.Invoke();
    const float now = engine::Time::Now();
    lastTimePauseResumePressed = now;
    lastTimeRefreshed = now;
}

// Play goes on at once, while the panels are still sliding out. The guard is repeated here because
// a resume does not have to come through OnBackKey.
void GameUI::ResumeGame() {
    if (State() != GameState::Paused || IsDialogShowing() || leaving) return;
    const float now = engine::Time::Now();
    if (now <= lastTimePauseResumePressed + PAUSE_GUARD) return;
    HideSidePanels(game->IsHeadUpDisplayActive, [this] {
        // The level can end during the slide; the ended flag then keeps the pause button from
        // returning under the result dialog.
        if (!game->IsPauseWithBackButton && !ended) pauseButton->GetGameObject()->SetActive(true);
    });
    OnResume.Invoke(0);
    game->SetGameState(GameState::Running);
    lastTimePauseResumePressed = now;
}

// With hudActive set, the coins and hint panels are not touched and just the side panel moves.
void GameUI::ShowSidePanels(bool hudActive) {
    // Set before any tween starts, so that ClearForResult also notices panels that have not begun
    // to move.
    pausePanelsShown = true;
    if (!hudActive) {
        engine::GameObject* coins = ObjectOf(coinsPanel);
        ui::Utils::LeanMoveY(coinsPanel, COINS_HIDDEN_Y, COINS_SHOWN_Y, PANEL_MOVE_TIME).OnStart([coins] {
            coins->SetActive(true);
        });
        engine::GameObject* hint = ObjectOf(hintPanel);
        ui::Utils::LeanMove(hintPanel, HINT_HIDDEN, HINT_SHOWN, PANEL_MOVE_TIME).OnStart([hint] {
            hint->SetActive(true);
        });
    }
    engine::GameObject* side = ObjectOf(sidePanel);
    // The frame rate drops only after the slide, so the movement itself still runs at the rate of
    // play.
    ui::Utils::LeanMoveX(sidePanel, SIDE_HIDDEN_X, SIDE_SHOWN_X, PANEL_MOVE_TIME)
        .OnStart([side] { side->SetActive(true); })
        .OnComplete([] { engine::Application::SetTargetFrameRate(C::LOWER_FRAMERATE); });
    showWindowAudio.Play();
}

// Runs onComplete after the slide, or immediately when the side panel is missing or inactive. The
// frame rate of play returns at once rather than at the end of the slide.
void GameUI::HideSidePanels(bool hudActive, std::function<void()> onComplete) {
    pausePanelsShown = false;
    engine::GameObject* side = ObjectOf(sidePanel);
    if (side && side->ActiveSelf()) {
        ui::Utils::LeanMoveX(sidePanel, SIDE_SHOWN_X, SIDE_HIDDEN_X, PANEL_MOVE_TIME)
            .OnComplete([side, onComplete = std::move(onComplete)] {
                side->SetActive(false);
                if (onComplete) onComplete();
            });
    } else if (onComplete) {
        onComplete();  // nothing to move out of sight
    }
    if (!hudActive) HideHudPanels();
    PlayFrameRate();
    showWindowAudio.Play();
}

// The panels are switched off only after they have left the screen. An inactive hint panel also
// keeps the hand icon away in OnUpdate.
void GameUI::HideHudPanels() {
    engine::GameObject* coins = ObjectOf(coinsPanel);
    ui::Utils::LeanMoveY(coinsPanel, COINS_SHOWN_Y, COINS_HIDDEN_Y, PANEL_MOVE_TIME).OnComplete([coins] {
        coins->SetActive(false);
    });
    engine::GameObject* hint = ObjectOf(hintPanel);
    ui::Utils::LeanMove(hintPanel, HINT_SHOWN, HINT_HIDDEN, PANEL_MOVE_TIME).OnComplete([hint] {
        hint->SetActive(false);
    });
}

// The first caller gets true and may start a scene change; every later one gets false. Nothing
// here clears the flag again, so call it only when the change will follow.
bool GameUI::BeginLeaving() {
    if (leaving) return false;
    leaving = true;
    // The closing curtain takes every touch again.
    if (screenTransition && screenTransition->screen) screenTransition->screen->raycastTarget = true;
    return true;
}

void GameUI::ShuffleButtonPressed() {
    // The dialog check stands first on purpose: BeginLeaving has a lasting effect, and a press
    // ignored because of a dialog must not use it up.
    if (IsDialogShowing() || !BeginLeaving()) return;
    if (ui::Level* flow = game ? game->levelFlow : nullptr) flow->ShuffleLevel(shuffleButton, screenTransition);
}

void GameUI::SelectBoardButtonPressed() {
    if (IsDialogShowing() || !BeginLeaving()) return;
    if (ui::Level* flow = game ? game->levelFlow : nullptr) flow->SelectLevel(selectBoardButton, screenTransition);
}

// The colour changes after the squeeze is over, not at the press.
void GameUI::ChangeColorButtonPressed() {
    if (IsDialogShowing()) return;
    clickToggleAudio.Play();
    // The callback captures the button's object instead of this, as the event it raises is static
    // and needs no screen.
    engine::GameObject* button = changeColorButton->GetGameObject();
    engine::Tweens::Scale(button, {C::BUTTON_SQUEEZE_SCALE, C::BUTTON_SQUEEZE_SCALE, 1}, C::BUTTON_SCALE_SPEED)
        .SetPingPong()
        .OnComplete([button] {
            button->GetTransform().SetLocalScale({1, 1, 1});
            OnChangeColor.Invoke();
        });
}

void GameUI::SoundTogglePressed() {
    if (IsDialogShowing() || !soundButton->interactable) return;
    ui::ToggleButton* toggle = soundButton;
    // A copy, so that the tween's callbacks do not depend on this screen.
    const core::AudioData click = clickToggleAudio;
    engine::Tweens::Scale(toggle->GetGameObject(), {C::BUTTON_SQUEEZE_SCALE, C::BUTTON_SQUEEZE_SCALE, 1},
                          C::BUTTON_SCALE_SPEED)
        .SetPingPong()
        .OnStart([toggle, click] {
            toggle->Switch();
            // Blocks further presses until the squeeze ends; a second switch in between would turn
            // the sound straight back.
            toggle->interactable = false;
            // The setting is stored before the click is played, so the click already follows the
            // new choice.
            engine::Prefs::SetInt(P::SOUND, toggle->IsOn() ? 1 : 0);
            engine::Prefs::Save();
            click.Play();  // heard only when the sound is now on
        })
        .OnComplete([toggle] {
            toggle->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
            toggle->interactable = true;
        });
}

void GameUI::ShowHelp() {
    if (IsDialogShowing() || leaving) return;
    SetDialogShowing(true);  // already now: a second press during the squeeze is ignored
    ui::Utils::ButtonPressed(helpButton->Rect(), helpButton->clickAudio, C::BUTTON_SQUEEZE_SCALE,
                             [this] { StartRoutine(OpenMoveTipAsync()); });
}

// Serves both the tip before the first play and the help button during a level. The state tells
// them apart: Preparing adds the backdrop here and makes TipClosingAsync start the game
// afterwards.
engine::Routine GameUI::OpenMoveTipAsync() {
    SetDialogShowing(true);
    // The backdrop of the first play's tip; a tip opened from the pause has only the shade.
    if (State() == GameState::Preparing && shadowPanel) {
        shadowPanel->GetGameObject()->SetActive(true);
        engine::Tweens::Alpha(shadowPanel, SHADOW_OPACITY, SHADOW_FADE_TIME);
    }
    // The shade goes up before the template is loaded, so the screen reacts even if loading takes
    // some frames.
    ShowShadePanel();
    const bool rotatable = game && game->Level().IsRotatable();
    const char* name = rotatable ? "MoveRotateTipDialog" : "MoveTipDialog";
    co_await engine::Templates::LoadAsync(DialogPath(name));
    ui::BaseDialog* dialog = CreateDialog<ui::BaseDialog>(name);
    if (!dialog) {
        // No tip to show: the first play still has to begin.
        if (State() == GameState::Preparing) StartRoutine(TipClosingAsync());
        co_return;
    }
    // The dialog can be gone by the time its button calls back; the handle then yields null, where
    // a plain pointer would dangle.
    engine::Handle<ui::BaseDialog> handle = dialog;
    if (ui::Button* close = dialog->closeButton.Get())
        close->onButtonPressed.Subscribe([this, handle] {
            if (ui::BaseDialog* d = handle.Get()) CloseDialog(d, [this] { StartRoutine(TipClosingAsync()); });
        });
    ShowDialog(dialog, false);
    tip = dialog;
    tipShownAt = engine::Time::Now();
}

// Offers the close button only while it can be pressed: not before SHOW_TIME has passed since the
// tip was shown, and not once the tip is closing.
ui::Button* GameUI::TipCloseOnScreen() const {
    ui::BaseDialog* d = tip.Get();
    if (!d || d->IsClosing() || engine::Time::Now() < tipShownAt + SHOW_TIME) return nullptr;
    return d->closeButton.Get();
}

bool GameUI::IsResultDialogOnScreen() const {
    // A negative time means that no result dialog has been shown yet.
    return resultShownAt >= 0 && engine::Time::Now() >= resultShownAt + SHOW_TIME;
}

void GameUI::CloseDialog(ui::BaseDialog* dialog, std::function<void()> onComplete) {
    CloseDialogThen(dialog, std::move(onComplete));
}

// In the Preparing state this is where the game begins; in any other state it just takes the shade
// away. The dialog flag stays set through the countdown, so the screen's buttons do not act before
// play starts.
engine::Routine GameUI::TipClosingAsync() {
    SetDialogShowing(true);
    if (State() == GameState::Preparing) {
        const bool hud = game->IsHeadUpDisplayActive;
        // The side panel was never shown: of its hiding only the frame rate and the sound remain.
        HideSidePanels(hud);
        if (shadowPanel) {
            engine::GameObject* shadow = shadowPanel->GetGameObject();
            engine::Tweens::Alpha(shadowPanel, 0, SHADOW_FADE_TIME).OnComplete([shadow] { shadow->SetActive(false); });
        }
        // The state changes after the countdown has run out, so those seconds pass while the level
        // is still Preparing.
        if (game->Level().IsTimed()) co_await Countdown(3);
        game->SetGameState(GameState::Running);
    }
    // The flag is cleared in the callback of the shade's hiding, not before it.
    HideShadePanel([this] { SetDialogShowing(false); });
}

// For 3 it shows 3, 2, 1 and GO!, one second each after a pause of 0.2 s, so 4.2 s in all. For 0
// it shows GO! alone. The remaining time appears once the label has gone.
engine::Routine GameUI::Countdown(int seconds) {
    co_await engine::WaitSeconds{0.2f};
    engine::GameObject* label = ObjectOf(countDownText);
    auto show = [this, label](int n) {
        if (!countDownText) return;
        countDownText->SetText(n >= 1 ? std::to_string(n) : engine::Tr("GO!"));
        // Each number jumps in, so a child who cannot read still feels the beat.
        label->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        engine::Tweens::Scale(label, {1, 1, 1}, 0.25f).SetEase(engine::Ease::Spring);
    };
    if (label) label->SetActive(true);
    int counter = seconds;
    show(counter);
    co_await engine::WaitSeconds{1};
    while (counter >= 1) {
        // Lowered before it is shown, because the starting number is already on screen; the last
        // round reaches 0, which show turns into GO!.
        --counter;
        show(counter);
        co_await engine::WaitSeconds{1};
    }
    if (label) label->SetActive(false);
    SetActive(timeRemainingText, true);
}

// Sells one hint. Too few coins lead to the free coins dialog; enough coins reveal a hint, and if
// that fails the wrong sound plays.
void GameUI::ShowHint(ui::Button* button) {
    if (IsDialogShowing() || leaving || !IsRunningOrPaused() || !button) return;
    ui::Utils::ButtonPressed(button->Rect(), button->clickAudio, C::BUTTON_SQUEEZE_SCALE, [this] {
        // The level may have ended during the squeeze: nothing is sold then.
        if (!IsRunningOrPaused() || IsDialogShowing()) return;
        auto* coins = tessera::services::GameDataManager::Instance();
        const tessera::services::SafeInt price(HINT_PRICE);
        const int balance = coins ? coins->GetCoinBalance().Count.GetValue() : 0;
        // Compared before a hint is looked for, so a player short of coins gets the dialog even
        // when no hint is left.
        if (balance - price.GetValue() < 0) {
            SetDialogShowing(true);
            ShowShadePanel();
            StartRoutine(OpenFreeCoinsDialogAsync());
        } else if (BlockHint* hint = game->FindBlockHint(); hint && coins->TakeCoins(price)) {
            game->HintCount += 1;
            // Marks the hint's cells on the board, which is what IsCoveredWithHints goes by a few
            // lines down.
            if (game->table) game->table->CoverSlotsWithHint(*hint);
            hint->GetGameObject()->SetActive(true);
        } else {
            game->WrongAudio().Play();
        }
        if (game->table) isCoveredWithHints = game->table->IsCoveredWithHints();
        // Counts as activity, so the hand icon waits another THINKING_RATE before it points here
        // again.
        if (game->inputController) game->inputController->LastActivTime = engine::Time::Now();
    });
}

// Shared first step of both endings: it removes everything that belongs to play or pause before
// the dialog comes.
void GameUI::ClearForResult() {
    // Set first, since a resume slide still under way checks it before it shows the pause button
    // again.
    ended = true;
    SetActive(pauseButton, false);
    const bool hud = game && game->IsHeadUpDisplayActive;
    if (pausePanelsShown) {
        // The last piece can land, or the time run out, during a pause, even
        // before its panels have begun to slide in: they stop and go, the frame
        // rate of play comes back for the celebration, the dialog takes over.
        engine::Tweens::Cancel(ObjectOf(sidePanel));
        if (!hud) {
            engine::Tweens::Cancel(ObjectOf(coinsPanel));
            engine::Tweens::Cancel(ObjectOf(hintPanel));
        }
        HideSidePanels(hud);
    }
    // Without the display these panels appear in a pause alone, and HideSidePanels above has
    // already sent them off; this line handles the case where they were visible throughout the
    // level.
    if (hud) HideHudPanels();
}

// The result is copied into the delayed call, so the dialog shows the figures of the moment the
// level ended. The remaining time stays visible during the delay, unlike after a failure.
void GameUI::ShowFinishDialog(int currentScore, int currentStarsCount, int hiScore) {
    ClearForResult();
    engine::Tweens::DelayedCall(
        FINISH_DIALOG_DELAY,
        [this, currentScore, currentStarsCount, hiScore] {
            SetActive(timeRemainingText, false);
            // Both routines load their own template, so the rays and the dialog do not wait for
            // each other.
            StartRoutine(StartRaysBackground());
            StartRoutine(OpenLevelCompletedDialogAsync(currentScore, currentStarsCount, hiScore));
        },
        GetGameObject());
}

void GameUI::ShowFailedDialog() {
    ClearForResult();
    SetActive(timeRemainingText, false);
    engine::Tweens::DelayedCall(
        FAILED_DIALOG_DELAY, [this] { StartRoutine(OpenLevelFailedDialogAsync()); }, GetGameObject());
}

engine::Routine GameUI::StartRaysBackground() {
    const std::string path = std::string(C::ResourceAddress::VFX) + "RaysBackground";
    // Loaded ahead, so that creating the object does not have to wait for the file.
    co_await engine::Templates::LoadAsync(path);
    engine::Templates::Instantiate(path, nullptr);
}

// Connects a result button to one of the level flow's scene changes, passed as a member pointer so
// that menu, restart and next share the same checks. A dialog without the button is accepted.
void GameUI::BindLeave(ui::BaseDialog* dialog, ui::Button* button,
                       void (ui::Level::*transition)(ui::Button*, ui::ScreenTransition*)) {
    if (!button) return;
    engine::Handle<ui::BaseDialog> handle = dialog;
    button->onButtonPressed.Subscribe([this, handle, button, transition] {
        ui::BaseDialog* d = handle.Get();
        // Two buttons pressed together must not start two scene changes.
        if (!d || d->IsClosing() || !BeginLeaving()) return;
        // Marks the dialog before the scene change starts, so later presses on its buttons stop at
        // the IsClosing check.
        d->MarkClosing();
        if (ui::Level* flow = game ? game->levelFlow : nullptr) (flow->*transition)(button, screenTransition);
    });
}

// The flag is set before loading begins, which keeps the screen's buttons from acting while the
// template is still on its way.
engine::Routine GameUI::OpenLevelCompletedDialogAsync(int currentScore, int currentStarsCount, int hiScore) {
    SetDialogShowing(true);
    co_await engine::Templates::LoadAsync(DialogPath("LevelCompletedDialog"));
    auto* dialog = CreateDialog<ui::LevelCompletedDialog>("LevelCompletedDialog");
    if (!dialog) {
        // No dialog: the pause panel still offers the ways on.
        ShowSidePanels(true);
        co_return;
    }
    // Figures and buttons are put in place before ShowDialog, so the dialog does not appear with
    // empty values or dead buttons.
    dialog->Initialize(currentStarsCount, game ? game->TimePassed() : 0, currentScore, hiScore);
    BindLeave(dialog, dialog->menuButton.Get(), &ui::Level::SelectLevel);
    BindLeave(dialog, dialog->restartButton.Get(), &ui::Level::ShuffleLevel);
    BindLeave(dialog, dialog->nextButton.Get(), &ui::Level::LoadNextLevel);
    ShowDialog(dialog, true);
    // The shade only dims: balloons and bubbles around the dialog stay within a finger's reach.
    if (shadePanel) shadePanel->raycastTarget = false;
    // Starts the SHOW_TIME wait of IsResultDialogOnScreen.
    resultShownAt = engine::Time::Now();
}

// Same course as for a completed level, but with no figures to fill in and no way on to the next
// level.
engine::Routine GameUI::OpenLevelFailedDialogAsync() {
    SetDialogShowing(true);
    co_await engine::Templates::LoadAsync(DialogPath("LevelFailedDialog"));
    auto* dialog = CreateDialog<ui::LevelFailedDialog>("LevelFailedDialog");
    if (!dialog) {
        // True means that only the side panel slides in; ClearForResult has already sent the coins
        // and hint panels away.
        ShowSidePanels(true);
        co_return;
    }
    BindLeave(dialog, dialog->menuButton.Get(), &ui::Level::SelectLevel);
    BindLeave(dialog, dialog->restartButton.Get(), &ui::Level::ShuffleLevel);
    ShowDialog(dialog, true);
    resultShownAt = engine::Time::Now();
}

// Switches the curtain between covering and uncovering the level. Touches follow the flag at once,
// without waiting for a fade to end.
void GameUI::SetScreenActive(bool active) {
    if (!screenTransition || !screenTransition->screen) return;
    // A curtain that is lifting no longer stands between the finger and the pieces.
    screenTransition->screen->raycastTarget = active;
    if (active)
        screenTransition->SetScreenActive(true);
    else
        screenTransition->CrossFadeEnd();  // the level is ready: uncover it
}

}  // namespace play
