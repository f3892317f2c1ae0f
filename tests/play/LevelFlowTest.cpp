// The level's flow under hurried hands, on the real game scene: leaving and
// coming back at awkward moments, pause and resume pressed over and over, a
// level ending during a pause, two result buttons pressed together. Run under
// the sanitizers these also catch anything left pointing into an old scene.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameUIFixture.h"
#include "engine/Application.h"
#include "play/InputController.h"
#include "ui/LevelCompletedDialog.h"

namespace {

using core::GameState;
using core::LevelMode;

constexpr int BOARD = 3;

class LevelFlowTest : public GameUITest {
protected:
    // Every cell but the piece's own home taken, so that landing it completes the board.
    void OccupyAllBut(const play::BlockPiece& piece) {
        const auto& home = Table().Hints[static_cast<size_t>(piece.solutionIndex)]->GetGridPositions();
        for (play::Slot* slot : Table().GetBoard()->Slots())
            if (slot && std::find(home.begin(), home.end(), slot->gridPosition) == home.end()) slot->SetOccupied(true);
    }
    // Presses the piece and drags it to just over its home, still held.
    void HoldOverHome(play::BlockPiece& piece) {
        const engine::Vec2 from = Grip(piece);
        const engine::Vec2 to = from + HomeShift(piece);
        PressAt(from);
        for (int i = 1; i <= 12; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 12));
    }
    bool BackAtTheBoardSelection() {
        return eng->UpdateUntil(300, [] { return engine::Scenes::ActiveName() == "SelectBoard"; });
    }
};

// Leaving for the board selection at every awkward moment and coming back:
// nothing of the old scene is touched again, and the next level plays.
TEST_F(LevelFlowTest, LeavingAtAnyMomentAndComingBackPlaysTheNextLevel) {
    struct Case {
        const char* moment;
        std::function<void()> before;
    };
    const std::vector<Case> cases = {
        {"while the pieces are being made",
         [this] {
             level = ui::Level::Instance();
             if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
             level->SetBoardIndex(BOARD);
             level->SetMode(LevelMode::Normal);
             engine::Scenes::Load(play::BLOCK_GAME_SCENE);
             eng->RunFrames(2);
         }},
        {"during the countdown",
         [this] {
             level->SetMode(LevelMode::HardTimed);
             engine::Scenes::Load(play::BLOCK_GAME_SCENE);
             eng->UpdateUntil(400, [] { return Screen() && Active(Screen()->countDownText); });
         }},
        {"with a piece in hand",
         [this] {
             ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
             HoldOverHome(*Pieces()[0]);
             ASSERT_TRUE(Pieces()[0]->Selected());
         }},
        {"while a turned piece is still turning",
         [this] {
             ASSERT_NE(Start(BOARD, LevelMode::Hard), nullptr);
             PressAt(Grip(*Pieces()[0]));
             Release();
         }},
        {"while the last piece snaps home",
         [this] {
             ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
             OccupyAllBut(*Pieces()[0]);
             HoldOverHome(*Pieces()[0]);
             fake->Release(0);
             eng->RunFrame();
         }},
        {"after the end, before the celebration and the result",
         [this] {
             ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
             game->OnFinished();
             RunSeconds(0.2f);
         }},
        {"from the pause while its panel slides in",
         [this] {
             ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
             Tap(Screen()->pauseButton);
             eng->RunFrames(12);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        c.before();
        engine::Scenes::Load(core::Constants::SceneName::SelectBoard);
        ASSERT_TRUE(BackAtTheBoardSelection());
        RunSeconds(4);  // past every delayed call of the old level
        EXPECT_EQ(Game(), nullptr);
    }
    // Still a whole level after all that: it starts, a piece lands, it ends once.
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    int completions = 0;
    auto token = play::BlockGame::OnGameCompleted.Subscribe([&](int, int, int) { ++completions; });
    play::BlockPiece& last = *Pieces()[0];
    OccupyAllBut(last);
    HoldOverHome(last);
    Release();
    eng->RunFrames(20);
    play::BlockGame::OnGameCompleted.Unsubscribe(token);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game->GetGameState(), GameState::Finished);
}

// Pause and a touch on the play area, over and over, every few frames: the
// screen always settles either paused with its panel or in play with its
// pause button, never with neither.
TEST_F(LevelFlowTest, PauseAndResumePressedOverAndOverAlwaysLeaveAWayOn) {
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    play::GameUI* screen = Screen();
    for (int round = 0; round < 24; ++round) {
        if (Active(screen->pauseButton)) Tap(screen->pauseButton);
        PressAt({0, 0});  // the middle of the board: a resume while paused
        Release();
        eng->RunFrames(round % 7);
    }
    RunSeconds(1);
    const bool paused = game->GetGameState() == GameState::Paused;
    EXPECT_TRUE(paused || game->GetGameState() == GameState::Running);
    EXPECT_EQ(Active(screen->sidePanel), paused);
    EXPECT_EQ(Active(screen->pauseButton), !paused);
    if (paused) {
        RunSeconds(0.5f);
        PressAt({0, 0});
        Release();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(game->GetGameState(), GameState::Running);
    EXPECT_TRUE(Active(screen->pauseButton));
    EXPECT_EQ(engine::Application::TargetFrameRate(), core::Constants::HIGHER_FRAMERATE);
}

// The last piece let go as the pause comes lands during the pause and ends the
// level: the pause's panel goes, the celebration plays at the full frame rate,
// and the result dialog stands alone.
TEST_F(LevelFlowTest, ALevelThatEndsDuringAPauseClosesThePausePanel) {
    engine::Prefs::SetInt(core::PlayerPreferences::PAUSE_WITH_BACK_BUTTON, 1);
    for (const bool hud : {true, false}) {
        SCOPED_TRACE(hud ? "with the head-up display" : "without it: the pause brings coins and hints");
        engine::Prefs::SetInt(core::PlayerPreferences::SHOW_IN_GAME_HUD, hud ? 1 : 0);
        ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
        play::BlockPiece& last = *Pieces()[0];
        OccupyAllBut(last);
        HoldOverHome(last);
        PressBack();  // the pause lets go of the piece, which snaps home
        ASSERT_TRUE(eng->UpdateUntil(60, [this] { return game->GetGameState() == GameState::Finished; }));
        RunSeconds(0.5f);
        EXPECT_FALSE(Active(Screen()->sidePanel));
        EXPECT_FALSE(Active(Screen()->coinsPanel));
        EXPECT_FALSE(Active(Screen()->hintPanel));
        EXPECT_EQ(engine::Application::TargetFrameRate(), core::Constants::HIGHER_FRAMERATE);
        ASSERT_TRUE(eng->UpdateUntil(400, [] { return OpenDialog<ui::LevelCompletedDialog>() != nullptr; }));
        EXPECT_FALSE(Active(Screen()->sidePanel));
    }
}

// Two fingers on "next" and "menu" in the same frame: one way out, and the
// board index moves only if that way is the next board.
TEST_F(LevelFlowTest, NextAndMenuPressedInOneFrameLeaveOnceOneWay) {
    ASSERT_NE(Start(BOARD, LevelMode::Normal), nullptr);
    game->OnFinished();
    ASSERT_TRUE(eng->UpdateUntil(400, [] { return OpenDialog<ui::LevelCompletedDialog>() != nullptr; }));
    RunSeconds(0.6f);
    auto* dialog = OpenDialog<ui::LevelCompletedDialog>();
    fake->Press(0, dialog->nextButton->GetGameObject()->Rect()->ComputeScreenQuad().Center());
    fake->Press(1, dialog->menuButton->GetGameObject()->Rect()->ComputeScreenQuad().Center());
    eng->RunFrame();
    fake->Release(0);
    fake->Release(1);
    // Each scene change seen: another scene's name, or another level in this one.
    int loads = 0;
    std::string name = engine::Scenes::ActiveName();
    // A handle, not a pointer: a new level may sit where the old one was freed.
    engine::Handle<play::BlockGame> current = game;
    for (int i = 0; i < 300; ++i) {
        eng->RunFrame();
        if (engine::Scenes::ActiveName() != name || (Game() && Game() != current.Get())) {
            ++loads;
            name = engine::Scenes::ActiveName();
            current = Game();
        }
    }
    ASSERT_EQ(loads, 1);
    if (name == play::BLOCK_GAME_SCENE)
        EXPECT_EQ(level->BoardIndex(), BOARD + 1);
    else
        EXPECT_EQ(level->BoardIndex(), BOARD);
}

}  // namespace
