// The in-game screen on the real game scene: the first play's tip, the
// countdown, pause and resume with their guards and the back key, buying
// hints, the idle hand, the result dialogs and where their buttons lead.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameUIFixture.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "generation/PlayTable.h"
#include "play/InputController.h"
#include "ui/HandIcon.h"
#include "services/RewardedCardScreen.h"
#include "ui/CoinOfferDialogs.h"
#include "ui/CoinsPanel.h"
#include "ui/LevelCompletedDialog.h"
#include "ui/LevelFailedDialog.h"

namespace {

using core::GameState;
using core::LevelMode;
using P = core::PlayerPreferences;

// The board for tests in which the number plays no part; tests about moving between boards name
// their own.
constexpr int BOARD = 3;

TEST_F(GameUITest, FirstPlayShowsTheTipThenCountsDownOnceItsCloseIsPressed) {
    // The fixture stores 0 here so that levels start without the tip. It is put back to 1 before
    // the level starts to bring the tip up.
    engine::Prefs::SetInt(P::FIRST_TIME_PLAY, 1);
    // With the back key set to pause, the presses ignored below are ignored because of the game's
    // state and not because of the setting.
    engine::Prefs::SetInt(P::PAUSE_WITH_BACK_BUTTON, 1);
    StartLevel(BOARD, LevelMode::NormalTimed, 200);
    // Screen() is asked first because OpenDialog() goes through it without a check, and there is
    // no screen until the scene has loaded.
    ASSERT_TRUE(eng->UpdateUntil(400, [] { return Screen() && OpenDialog() && !Screen()->parentPanel->GetGameObject()->IsDestroyed(); }));
    eng->RunFrames(40);  // the tip has slid in
    game = Game();
    EXPECT_EQ(game->GetGameState(), GameState::Preparing);
    EXPECT_TRUE(Active(Screen()->shadowPanel));
    // The flag is cleared while the tip is still open, so leaving before closing it does not bring
    // it back. The fallback 1 makes a missing key fail.
    EXPECT_EQ(engine::Prefs::GetInt(P::FIRST_TIME_PLAY, 1), 0);
    PressBack();  // nothing to pause yet
    EXPECT_EQ(game->GetGameState(), GameState::Preparing);

    // Empties the record, so the sound looked for after the tap cannot be one played while the tip
    // came in.
    fake->ClearPlayedSounds();
    Tap(OpenDialog()->closeButton.Get());
    // The countdown runs behind the shade, where the back key does nothing either.
    ASSERT_TRUE(eng->UpdateUntil(200, [] { return Active(Screen()->countDownText); }));
    // The side panels' hiding plays its sound though they were never shown.
    EXPECT_TRUE(fake->WasPlayed("sounds/window_open.wav"));
    PressBack();
    EXPECT_EQ(game->GetGameState(), GameState::Preparing);
    ASSERT_TRUE(eng->UpdateUntil(400, [this] { return game->GetGameState() == GameState::Running; }));
    eng->RunFrames(20);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(Screen()->IsDialogShowing());
    EXPECT_FALSE(Active(Screen()->shadowPanel));
    EXPECT_TRUE(Active(Screen()->timeRemainingText));
}

// Sets the level up and loads the scene itself instead of calling Start, which would return after
// the countdown had already begun. Every update from the load on is watched, so the first text is
// caught when it appears.
TEST_F(GameUITest, CountdownShowsThreeTwoOneGoASecondEachAndPlayBeginsAfterIt) {
    level = ui::Level::Instance();
    // The level object may already exist from an earlier load, so one is created just when there
    // is none.
    if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
    level->SetBoardIndex(BOARD);
    level->SetMode(LevelMode::HardTimed);
    engine::Scenes::Load(play::BLOCK_GAME_SCENE);
    std::vector<std::pair<std::string, float>> shown;  // each new text and when it came
    float running = -1;
    // The condition doubles as an observer: it notes what is on the screen at each check, and ends
    // the run when the game is running. A running time of -1 means that has not happened yet.
    eng->UpdateUntil(800, [&] {
        play::GameUI* screen = Screen();
        if (!screen) return false;
        if (Active(screen->countDownText) &&
            (shown.empty() || shown.back().first != screen->countDownText->GetText()))
            shown.emplace_back(screen->countDownText->GetText(), engine::Time::Now());
        if (Game() && Game()->GetGameState() == GameState::Running) running = engine::Time::Now();
        return running >= 0;
    });
    // An assertion that stops the test, because the loop below indexes four entries.
    ASSERT_EQ(shown.size(), 4u);
    const char* expected[] = {"3", "2", "1", "GO!"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].first, expected[i]);
        // Times count from the first text: 2 comes at 1 s, 1 at 2 s and GO! at 3 s.
        EXPECT_NEAR(shown[i].second - shown[0].second, static_cast<float>(i), 0.02f);
    }
    // GO! keeps its full second as well, so play begins 4 s after the 3 appeared.
    EXPECT_NEAR(running - shown[0].second, 4, 0.04f);
    EXPECT_FALSE(Active(Screen()->countDownText));
    EXPECT_TRUE(Active(Screen()->timeRemainingText));
}

// The reward card over a level takes the back key: one press closes the card
// and does not also pause the level.
TEST_F(GameUITest, TheBackKeyOverTheRewardCardClosesOnlyTheCard) {
    // The level would pause on this key if it saw it, which is what makes a game still running
    // mean something below.
    engine::Prefs::SetInt(P::PAUSE_WITH_BACK_BUTTON, 1);
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    RunSeconds(0.5f);
    // The handle goes empty when the card is destroyed, so it can be asked after the press without
    // touching a freed object.
    engine::Handle<tessera::services::RewardedCardScreen> card = tessera::services::RewardedCardScreen::Open({});
    eng->RunFrame();
    PressBack();
    eng->RunFrame();
    EXPECT_FALSE(card.Get());
    EXPECT_EQ(game->GetGameState(), GameState::Running);
    // Lets the guard time run out, so the next press cannot be refused for coming too soon.
    RunSeconds(play::GameUI::PAUSE_GUARD);
    PressBack();  // the level's own again
    EXPECT_EQ(game->GetGameState(), GameState::Paused);
}

TEST_F(GameUITest, BackKeyPausesAndResumesOnlyWhenTheSettingAsksAndNeverTwiceWithinTheGuard) {
    for (const bool withBackKey : {false, true}) {
        SCOPED_TRACE(withBackKey);
        // Stored before Start, so the level is built with it: the pause button is left out when
        // the back key does its work.
        engine::Prefs::SetInt(P::PAUSE_WITH_BACK_BUTTON, withBackKey ? 1 : 0);
        ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
        EXPECT_EQ(Active(Screen()->pauseButton), !withBackKey);
        RunSeconds(0.5f);
        // A piece held when the pause comes is let go.
        PressAt(Grip(*Pieces()[0]));
        PressBack();
        if (!withBackKey) {
            EXPECT_EQ(game->GetGameState(), GameState::Running);
            // The finger is lifted here too, so the second round does not begin with a press still
            // down.
            Release();
            continue;
        }
        EXPECT_EQ(game->GetGameState(), GameState::Paused);
        // The finger is still down at this point, so it is the pause that dropped the piece and
        // not the release on the next line.
        EXPECT_EQ(game->inputController->Held(), nullptr);
        Release();
        PressBack();  // within 0.3 s of the pause
        EXPECT_EQ(game->GetGameState(), GameState::Paused);
        // The same press that was refused a moment ago now resumes, so the guard delays the key
        // and does not disable it.
        RunSeconds(play::GameUI::PAUSE_GUARD);
        PressBack();
        EXPECT_EQ(game->GetGameState(), GameState::Running);
        // Nothing after the level has ended.
        RunSeconds(0.4f);
        // The 0.4 s before this outlast the 0.3 s guard, so the press that follows is refused
        // because the level has ended.
        game->OnFinished();
        PressBack();
        EXPECT_EQ(game->GetGameState(), GameState::Finished);
    }
}

TEST_F(GameUITest, TheCoinsPanelsPlusOpensTheStoresFreeCoinsOffer) {
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    play::GameUI* screen = Screen();
    Tap(screen->pauseButton);  // the coins come in with the pause's panels
    RunSeconds(0.6f);
    auto* coins = screen->coinsPanel->GetGameObject()->GetComponent<ui::CoinsPanel>();
    // Checked before the tap, since a tap on a hidden button would reach nothing and the test
    // would fail later with less to go on.
    ASSERT_TRUE(coins && Active(coins->storeButton));
    Tap(coins->storeButton);
    RunSeconds(0.7f);
    auto* store = OpenDialog<ui::StoreDialog>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->coinsText->GetText(), "+50");
    Tap(store->closeButton.Get());
    RunSeconds(0.5f);
    // Without a class named, OpenDialog looks for any BaseDialog, so no other dialog may be left
    // in the store's place either.
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(screen->IsDialogShowing());
}

TEST_F(GameUITest, PauseButtonShowsTheSidePanelAtLowFrameRateAndResumeTakesItAway) {
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    // Start has already run 0.6 s, so the clock stands at about 65 s, or 01:05.
    RunSeconds(65);  // past a minute, to read the clock
    play::GameUI* screen = Screen();
    Tap(screen->pauseButton);
    RunSeconds(0.6f);
    EXPECT_EQ(game->GetGameState(), GameState::Paused);
    EXPECT_FALSE(Active(screen->pauseButton));
    EXPECT_TRUE(Active(screen->sidePanel));
    EXPECT_FLOAT_EQ(screen->sidePanel->anchoredPosition.x, play::GameUI::SIDE_SHOWN_X);
    // The battery saver is off here, so the lower rate comes from the pause itself.
    EXPECT_EQ(engine::Application::TargetFrameRate(), core::Constants::LOWER_FRAMERATE);
    // Nine characters are four letters, the line break and 01:0. The last digit is left out, so
    // the test does not hang on the exact second of the pause.
    EXPECT_EQ(screen->timeText->GetText().substr(0, 9), "TIME\n01:0");

    // Called directly instead of through a button. The 0.6 s since the pause are longer than the
    // guard, so the call is not refused.
    screen->ResumeGame();
    EXPECT_EQ(game->GetGameState(), GameState::Running);
    RunSeconds(0.3f);
    EXPECT_FALSE(Active(screen->sidePanel));
    EXPECT_TRUE(Active(screen->pauseButton));
    EXPECT_EQ(engine::Application::TargetFrameRate(), core::Constants::HIGHER_FRAMERATE);
}

// The two cases sit either side of the price. With 19 coins nothing is taken and the offer opens;
// with 20 the balance falls to 0 and one hint appears.
TEST_F(GameUITest, AHintCostsTwentyCoinsAndWithoutThemTheFreeCoinsOfferOpens) {
    struct Case {
        int coins;
        bool offer;
        int balanceAfter;
        int hintsAfter;
    };
    for (const Case c : {Case{19, true, 19, 0}, Case{20, false, 0, 1}}) {
        SCOPED_TRACE(c.coins);
        ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
        // Adding 100 first makes sure there is enough to take away, whatever the balance was. From
        // 19 it goes to 119, and taking 99 leaves exactly 20.
        Coins().AddCoins(tessera::services::SafeInt(100));
        Coins().TakeCoins(tessera::services::SafeInt(Balance() - c.coins));
        ASSERT_EQ(Balance(), c.coins);
        Tap(Screen()->hintButton);
        RunSeconds(0.8f);
        EXPECT_EQ(OpenDialog<ui::FreeCoinsDialog>() != nullptr, c.offer);
        EXPECT_EQ(Balance(), c.balanceAfter);
        EXPECT_EQ(game->HintCount, c.hintsAfter);
        int revealed = 0;
        // Counts the hints active on the table, so the game's own counter and what the player sees
        // must agree.
        for (play::BlockHint* hint : Table().Hints) revealed += hint->GetGameObject()->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(revealed, c.hintsAfter);
    }
}

TEST_F(GameUITest, TheHandPointsAfterTwentyFiveIdleSecondsUntilHintsCoverTheBoard) {
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    play::GameUI* screen = Screen();
    const float last = game->inputController->LastActivTime;
    // Runs up to 24.5 s after the last activity, not after now. With activity at 10 s and the time
    // at 10.6 s, that is 23.9 s more.
    RunSeconds(last + 24.5f - engine::Time::Now());
    EXPECT_FALSE(screen->handIcon->IsShowing());
    // Now 25.5 s have passed since the activity, so the hand must have come within this one
    // second.
    RunSeconds(1);
    EXPECT_TRUE(screen->handIcon->IsShowing());
    // Buying a hint counts as activity.
    Coins().AddCoins(tessera::services::SafeInt(10000));
    screen->ShowHint(screen->hintButton);
    RunSeconds(0.5f);
    EXPECT_FALSE(screen->handIcon->IsShowing());

    // The limit of 200 ends the loop if the board never fills. At 20 coins a hint that is at most
    // 4000 of the 10000 added, so the money cannot run out first.
    for (int i = 0; i < 200 && !screen->IsCoveredWithHints(); ++i) {
        screen->ShowHint(screen->hintButton);
        RunSeconds(0.4f);
    }
    ASSERT_TRUE(screen->IsCoveredWithHints());
    const int balance = Balance();
    screen->ShowHint(screen->hintButton);  // nothing left to reveal: refused, free
    RunSeconds(0.4f);
    EXPECT_EQ(Balance(), balance);
    // Longer than the 25 s after which the hand would otherwise come, so it stays away because the
    // board is covered.
    RunSeconds(30);
    EXPECT_FALSE(screen->handIcon->IsShowing());
}

TEST_F(GameUITest, CompletedDialogComesThreeSecondsAfterTheEndAndFailedTwo) {
    struct Case {
        LevelMode mode;
        bool fail;
        float delay;
    };
    for (const Case c : {Case{LevelMode::Normal, false, 3}, Case{LevelMode::NormalTimed, true, 2}}) {
        SCOPED_TRACE(c.delay);
        ASSERT_NE(Start(BOARD, c.mode), nullptr);
        float end = 0;
        if (c.fail) {
            // Leaves 1.5 s on the clock, so the level fails by its own countdown and the real path
            // to the failed state is tested.
            game->SetTimeRemaining(1.5f);
            ASSERT_TRUE(eng->UpdateUntil(200, [this] { return game->GetGameState() == GameState::Failed; }));
            end = engine::Time::Now();
            // The last refresh before the end never shows less than nothing.
            EXPECT_EQ(Screen()->timeRemainingText->GetText(), "00:00");
        } else {
            game->OnFinished();
            end = engine::Time::Now();
        }
        EXPECT_FALSE(Active(Screen()->pauseButton));
        // Stops 0.1 s short, at 2.9 s or 1.9 s, to show that the dialog is not early. The wait
        // below then catches the moment it comes.
        RunSeconds(c.delay - 0.1f);
        EXPECT_EQ(OpenDialog(), nullptr);
        ASSERT_TRUE(eng->UpdateUntil(30, [] { return OpenDialog() != nullptr; }));
        EXPECT_NEAR(engine::Time::Now() - end, c.delay, 0.05f);
        EXPECT_TRUE(Screen()->IsDialogShowing());
        if (c.fail) {
            EXPECT_NE(OpenDialog<ui::LevelFailedDialog>(), nullptr);
        } else {
            auto* dialog = OpenDialog<ui::LevelCompletedDialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(dialog->scoreText->GetText().empty());
            // The level was ended right after Start, before its clock reached a full second.
            EXPECT_EQ(dialog->timeText->GetText(), "00:00");
            // The rays are looked up among the scene's roots, so they are an object of their own
            // and not a child of the dialog.
            EXPECT_NE(Root("RaysBackground"), nullptr);
        }
    }
}

// Where each button of the result dialogs leads, and that only the first of two presses counts.
TEST_F(GameUITest, ResultButtonsLeadToTheNextBoardTheSameBoardAndTheBoardSelection) {
    // Plays a board to its completed dialog and gives the dialog time to settle before it is
    // pressed. It returns a value, so it cannot use the ASSERT macros; a null dialog is for the
    // caller to check.
    auto finish = [this](int board, LevelMode mode) {
        EXPECT_NE(Start(board, mode), nullptr);
        game->OnFinished();
        eng->UpdateUntil(400, [] { return OpenDialog<ui::LevelCompletedDialog>() != nullptr; });
        RunSeconds(0.6f);
        return OpenDialog<ui::LevelCompletedDialog>();
    };
    // A new scene's level may sit where the old one was freed, so wait on a
    // handle to the old one rather than on a pointer comparison.
    auto reloaded = [this](const engine::Handle<play::BlockGame>& before) {
        // The handle turns false when the old game is destroyed. Both halves are needed: there is
        // a time between the scenes when the old game is gone and no new one exists.
        return eng->UpdateUntil(200, [&before] { return !before && Game(); });
    };

    // Board 47 is followed by board 0, so the next button wraps round after the last index and
    // keeps the mode.
    ui::LevelCompletedDialog* dialog = finish(47, LevelMode::Hard);
    ASSERT_NE(dialog, nullptr);
    // Taken before the tap, while the old game still exists.
    engine::Handle<play::BlockGame> before = game;
    Tap(dialog->nextButton.Get());
    EXPECT_EQ(level->BoardIndex(), 0);  // as soon as the press starts
    ASSERT_TRUE(reloaded(before));
    EXPECT_EQ(level->Mode(), LevelMode::Hard);

    dialog = finish(5, LevelMode::NormalTimed);
    ASSERT_NE(dialog, nullptr);
    before = game;
    Tap(dialog->restartButton.Get());
    Tap(dialog->menuButton.Get());  // too late: the restart is on its way
    ASSERT_TRUE(reloaded(before));
    // If the late press on the menu button had counted, the board selection would be the active
    // scene instead.
    EXPECT_EQ(engine::Scenes::ActiveName(), play::BLOCK_GAME_SCENE);
    EXPECT_EQ(level->BoardIndex(), 5);
    EXPECT_EQ(level->Mode(), LevelMode::NormalTimed);

    dialog = finish(5, LevelMode::Normal);
    ASSERT_NE(dialog, nullptr);
    Tap(dialog->menuButton.Get());
    ASSERT_TRUE(eng->UpdateUntil(200, [] { return engine::Scenes::ActiveName() == "SelectBoard"; }));
    // The stand-in board selection leads home.
    eng->RunFrames(40);
    Tap(Root("Canvas")->Find("HomeButton")->GetComponent<ui::Button>());
    ASSERT_TRUE(eng->UpdateUntil(200, [] { return engine::Scenes::ActiveName() == "MainMenu"; }));
    // The level was on board 5, so somewhere on the way home the index is set back to 0.
    EXPECT_EQ(level->BoardIndex(), 0);
}

// From the game to the board selection and into the next board: the board's
// button is unlocked by the mode's own progress, and it starts that board.
TEST_F(GameUITest, TheBoardSelectionPlaysABoardUnlockedInItsMode) {
    // Started in hard mode so that the level object carries that mode into the board selection,
    // which decides its locks by it.
    ASSERT_NE(Start(0, LevelMode::Hard), nullptr);
    tessera::services::GameDataManager& progress = Coins();
    for (int board : {0, 1}) {
        progress.PassLevel(board, LevelMode::Hard);
        // Passing 0 and 1 unlocks 1 and 2, so board 2 is the furthest one open in hard mode.
        progress.UnlockLevel(board + 1, LevelMode::Hard);
    }
    progress.UnlockLevel(3, LevelMode::Normal);  // other modes do not count
    engine::Scenes::Load(core::Constants::SceneName::SelectBoard);
    ASSERT_TRUE(eng->UpdateUntil(200, [] { return engine::Scenes::ActiveName() == "SelectBoard"; }));
    eng->RunFrames(40);
    auto button = [](int board) {
        return Root("Canvas")->Find("SelectBoardPanel")->Find("Boards")->Find("BoardButton_" + std::to_string(board));
    };
    ASSERT_NE(button(2), nullptr);
    EXPECT_FALSE(button(2)->Find("Lock")->ActiveSelf());
    // Board 3 was unlocked in normal mode just above, so a lock still shown proves that the modes
    // are kept apart.
    EXPECT_TRUE(button(3)->Find("Lock")->ActiveSelf());
    fake->Press(0, button(2)->Rect()->ComputeScreenQuad().Center());
    eng->RunFrame();
    fake->Release(0);
    // The scene name is asked as well as the game, so the wait ends in the game scene itself.
    ASSERT_TRUE(eng->UpdateUntil(300, [] { return Game() != nullptr && engine::Scenes::ActiveName() == play::BLOCK_GAME_SCENE; }));
    EXPECT_EQ(level->BoardIndex(), 2);
    EXPECT_EQ(level->Mode(), LevelMode::Hard);
}

TEST_F(GameUITest, ShuffleFromThePauseKeepsBoardAndModeWithNewPieces) {
    ASSERT_NE(Start(7, LevelMode::Hard), nullptr);
    RunSeconds(0.5f);
    Tap(Screen()->pauseButton);
    RunSeconds(0.6f);
    engine::Handle<play::BlockGame> before = game;
    Tap(Screen()->shuffleButton);
    // The old game destroyed and a new one present means the scene was loaded again, not
    // rearranged in place.
    ASSERT_TRUE(eng->UpdateUntil(200, [&before] { return !before && Game(); }));
    EXPECT_EQ(level->BoardIndex(), 7);
    EXPECT_EQ(level->Mode(), LevelMode::Hard);
}

TEST_F(GameUITest, AResultDialogThatCannotBeMadeStillLeavesTheWaysOn) {
    // Registered after the fixture's own templates, so it takes the place of the real dialog. What
    // it makes is a bare object without a dialog component.
    engine::Templates::Register(ui::BaseUI::DialogPath("LevelCompletedDialog"),
                                [](engine::GameObject* parent) { return engine::GameObject::Create("Broken", parent); });
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    game->OnFinished();
    // Outlasts the 3 s after which the completed dialog is due, so the failed attempt has already
    // happened.
    RunSeconds(4);
    EXPECT_FALSE(Screen()->IsDialogShowing());
    // The side panel takes the dialog's place, so the player can still go on from an ended level.
    EXPECT_TRUE(Active(Screen()->sidePanel));
    EXPECT_TRUE(Active(Screen()->shuffleButton));
}

}  // namespace

namespace {

// Where a control of the display lies on the table, in pixels at 100 per world unit.
tessera::generation::PixelRect OnTable(const engine::RectTransform& rect) {
    // Takes the bounds of the control on the screen, sends two opposite corners through the main
    // camera to the world, and turns them into whole table pixels that can be compared with the
    // table's panels.
    const engine::RectI r = rect.ComputeScreenQuad().Bounds();
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 low = camera->ScreenToWorldPoint({static_cast<float>(r.x), static_cast<float>(r.y), 0});
    const engine::Vec3 high =
        camera->ScreenToWorldPoint({static_cast<float>(r.x + r.width), static_cast<float>(r.y + r.height), 0});
    // Rounds to the nearest pixel: 1.234 units give 123, and -2.567 give -257.
    auto px = [](float units) { return static_cast<int>(std::lround(units * 100)); };
    // The smaller and larger of both corners are picked, so the rectangle comes out as left,
    // bottom, right, top whichever way the axes run.
    return {px(std::min(low.x, high.x)), px(std::min(low.y, high.y)), px(std::max(low.x, high.x)),
            px(std::max(low.y, high.y))};
}

TEST_F(GameUITest, ThePlacesPiecesKeepFreeAtTheStartHoldEveryControlOfTheDisplay) {
    // A timed board, so the time left shows too; each window shape the table takes.
    for (const engine::Vec2i screen : {engine::Vec2i{960, 540}, engine::Vec2i{1280, 720}, engine::Vec2i{1200, 900}}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        // Resized before Start, so the scene is built for this window. The first two sizes are
        // 16:9 and the third is 4:3.
        fake->ResizeScreen(screen);
        eng->RunFrame();
        ASSERT_NE(Start(BOARD, LevelMode::HardTimed), nullptr);
        // The time left shows once the countdown is over, so measuring waits for it.
        ASSERT_TRUE(eng->UpdateUntil(600, [] { return Active(Screen()->timeRemainingText); }));
        play::GameUI& ui = *Screen();
        const engine::Vec2 bounds = Table().Bounds();
        // Computed from the bounds of the table in play, so the panels belong to the same view as
        // the controls they are compared with.
        const auto table = tessera::generation::PlayTable::ForView(bounds.x, bounds.y);
        const engine::RectTransform* controls[] = {
            ui.pauseButton->GetGameObject()->Rect(), ui.coinsPanel,
            ui.coinsPanel->GetGameObject()->GetComponent<ui::CoinsPanel>()->storeButton->Rect(), ui.hintPanel,
            ui.hintPanel->GetGameObject()->Find("HintButton")->Find("Price")->Rect(),
            ui.timeRemainingText->GetGameObject()->Rect()};
        for (const engine::RectTransform* control : controls) {
            const auto r = OnTable(*control);
            // One panel has to hold the whole control; lying partly in one panel and partly in
            // another does not count.
            const bool held = std::any_of(table.panels.begin(), table.panels.end(),
                                          [&](const tessera::generation::PixelRect& panel) { return panel.Holds(r); });
            EXPECT_TRUE(held) << control->GetGameObject()->Name() << " at [" << r.left << ", " << r.bottom << "]-["
                              << r.right << ", " << r.top << "]";
        }
    }
}

}  // namespace
