// The real "BlockGame" scene on the headless platform: a level starts, pieces
// follow touches, turn on taps, land on their hints, the level completes once
// or fails when its time runs out.
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "PlayFixture.h"
#include "engine/Time.h"
#include "play/BlockClue.h"
#include "play/BlockHint.h"
#include "play/BlockPiecesGenerator.h"
#include "harness/Autoplay.h"
#include "harness/DemoPlayer.h"
#include "harness/ScriptedInput.h"
#include "play/InputController.h"
#include "harness/LevelLauncher.h"
#include "ui/Level.h"

namespace {

using core::GameState;
using core::LevelMode;

class SceneTest : public PlayTest {
protected:

    // Valid only once a level is dealt: solutionIndex is used unchecked as an index into the
    // table's Hints. Several pieces may share a blockId, so the index is what ties a piece to its
    // own place.
    const play::BlockHint& HintOf(const play::BlockPiece& piece) const {
        return *Table().Hints[static_cast<size_t>(piece.solutionIndex)];
    }
    // Drags a piece (at its solution angle) onto its hint and lets it settle.
    void DragHome(play::BlockPiece& piece) {
        const engine::Vec2 from = Grip(piece);
        Drag(from, from + HomeShift(piece));
        eng->RunFrames(10);
    }
    // Counts the completion events raised while fn runs. The subscriber refers to the local count,
    // so it has to be removed before returning. An ASSERT failing inside fn leaves only fn, so the
    // unsubscription still happens.
    int CompletionsDuring(const std::function<void()>& fn) {
        int count = 0;
        auto token = play::BlockGame::OnGameCompleted.Subscribe([&](int, int, int) { ++count; });
        fn();
        play::BlockGame::OnGameCompleted.Unsubscribe(token);
        return count;
    }
};

TEST_F(SceneTest, ALevelStartsWithPiecesAroundTheBoardAndHiddenHints) {
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Hard}) {
        ASSERT_NE(StartLevel(20, mode), nullptr);
        EXPECT_EQ(game->GetGameState(), GameState::Running);
        auto& pieces = Pieces();
        ASSERT_EQ(pieces.size(), Table().Hints.size());
        ASSERT_EQ(Table().Blocks.size(), pieces.size());
        // The hints tile the board exactly.
        std::multiset<std::pair<int, int>> covered;
        for (const play::BlockHint* hint : Table().Hints) {
            EXPECT_FALSE(hint->GetGameObject()->ActiveSelf());
            for (const auto c : hint->GetGridPositions()) covered.insert({c.x, c.y});
        }
        std::multiset<std::pair<int, int>> cells;
        for (const play::Slot* slot : Table().GetBoard()->Slots())
            if (slot) cells.insert({slot->gridPosition.x, slot->gridPosition.y});
        EXPECT_EQ(covered, cells);
        std::set<int> homes;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i]->Id(), static_cast<int>(i));
            EXPECT_EQ(pieces[i]->SortingOrder(), 2 * static_cast<int>(i + 1));
            EXPECT_EQ(pieces[i]->blockId, HintOf(*pieces[i]).blockId);
            homes.insert(pieces[i]->solutionIndex);
            if (mode == LevelMode::Normal) {
                EXPECT_EQ(pieces[i]->AngleIndex(), HintOf(*pieces[i]).angleIndex);
            }
            const engine::Vec3 p = pieces[i]->GetTransform().Position();
            EXPECT_LE(std::abs(p.x), Table().Bounds().x);
            EXPECT_LE(std::abs(p.y), Table().Bounds().y);
        }
        EXPECT_EQ(homes.size(), pieces.size());
        EXPECT_EQ(play::BlockPiece::LastSortingOrder, 2 * static_cast<int>(pieces.size()));
    }
}

TEST_F(SceneTest, ADraggedPieceLandsOnItsHintAndCanBePickedUpAgain) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    play::BlockPiece& piece = *Pieces()[0];
    // The grip and the target are both worked out before the press, while the piece still lies
    // where it was dealt.
    const engine::Vec2 from = Grip(piece);
    const engine::Vec2 to = from + HomeShift(piece);
    PressAt(from);
    ASSERT_TRUE(piece.Selected());
    // Moves in fifteen equal steps, the last with factor 15/15 = 1, so the finger ends on the
    // target instead of short of it.
    for (int i = 1; i <= 15; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 15));
    // Over its place the clue shows where it would land.
    ASSERT_NE(piece.Clue(), nullptr);
    EXPECT_TRUE(piece.Clue()->GetGameObject()->ActiveSelf());
    Release();
    eng->RunFrames(10);
    EXPECT_FALSE(piece.Selected());
    EXPECT_FALSE(piece.Clue()->GetGameObject()->ActiveSelf());
    // A landed piece drops to order 0, below the loose ones, whose orders begin at 2.
    EXPECT_EQ(piece.SortingOrder(), 0);
    // Landing must take one slot for each entry of the piece's own pieces list; fewer would mean
    // it rests partly off its place.
    ASSERT_EQ(piece.OccupiedSlots().Count(), static_cast<int>(piece.pieces.size()));
    for (const play::Slot* slot : piece.OccupiedSlots()) EXPECT_TRUE(slot->Occupied());
    EXPECT_TRUE(fake->WasPlayed("sounds/land.wav"));

    // Picking it up frees its cells at once.
    PressAt(Grip(piece));
    ASSERT_TRUE(piece.Selected());
    for (const play::Slot* slot : piece.OccupiedSlots()) EXPECT_FALSE(slot->Occupied());
    // Carried to x = -8 and let go, the piece misses the board, so it must end up holding no slots
    // and the drop sound must be heard.
    MoveTo({-8, 0});
    Release();
    eng->RunFrames(5);
    EXPECT_EQ(piece.OccupiedSlots().Count(), 0);
    EXPECT_TRUE(fake->WasPlayed("sounds/drop.wav"));
}

TEST_F(SceneTest, TapsTurnOnlyInTheRotatableModesAndAFlickIsNoTap) {
    struct Case {
        LevelMode mode;
        bool turns;
    };
    for (const Case c : {Case{LevelMode::Normal, false}, Case{LevelMode::Hard, true}}) {
        ASSERT_NE(StartLevel(3, c.mode), nullptr);
        play::BlockPiece& piece = *Pieces()[0];
        const int first = piece.AngleIndex();
        // Four quarter turns come back to the start. With first = 3 the expected indices are 0, 1,
        // 2 and 3; in Normal the index stays at first after each tap.
        for (int tap = 1; tap <= 4; ++tap) {
            PressAt(Grip(piece));
            Release();
            // Twenty frames are a third of a second at 60 frames per second: time for the turn to
            // end, and well past the 0.05 s after a release in which a new pick-up is ignored.
            eng->RunFrames(20);
            EXPECT_EQ(piece.AngleIndex(), c.turns ? (first + tap) % 4 : first) << tap;
            EXPECT_FALSE(piece.Selected());
        }
        if (c.turns) {
            // The rotation may be stored as a negative angle, so it is brought into 0 to 360
            // before comparing: -90 becomes 270.
            EXPECT_NEAR(std::fmod(piece.GetTransform().Rotation() + 360, 360.0f), play::BlockPiece::GetAngle(first), 1e-3f);
            // A quick flick moves the piece instead of turning it.
            const engine::Vec2 at = Grip(piece);
            PressAt(at);
            // The move and the release go straight to the platform with no frame run between them,
            // so the game meets both in the same frame, with the finger 0.5 units from where it
            // pressed.
            fake->MoveAtWorld(0, at + engine::Vec2{0.5f, 0});
            fake->Release(0);  // lifted while still moving
            eng->RunFrame();
            eng->RunFrames(20);
            EXPECT_EQ(piece.AngleIndex(), first);
        }
    }
}

TEST_F(SceneTest, TheTopmostOfOverlappingPiecesIsPicked) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    play::BlockPiece& low = *Pieces()[0];
    play::BlockPiece& high = *Pieces()[1];
    // Lay the higher piece's first cell over the lower piece's first cell.
    const engine::Vec2 both = low.Cells().world[0];
    const engine::Vec3 p = high.GetTransform().Position();
    // The offset between the two first cells is added to the whole piece's position, which lays
    // one cell exactly on the other. Depth is kept, so only the sorting order separates the two.
    const engine::Vec2 shift = both - high.Cells().world[0];
    high.GetTransform().SetPosition({p.x + shift.x, p.y + shift.y, p.z});
    // Guards the set-up: the test means something only if the second piece really is drawn above
    // the first.
    ASSERT_GT(high.SortingOrder(), low.SortingOrder());
    PressAt(both);
    EXPECT_TRUE(high.Selected());
    EXPECT_FALSE(low.Selected());
}

TEST_F(SceneTest, APickUpRightAfterAReleaseIsIgnoredAndTheNextTouchStillWorks) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    play::BlockPiece& a = *Pieces()[0];
    play::BlockPiece& b = *Pieces()[1];
    PressAt(Grip(a));
    Release();  // a is dropped where it lies; the release time is now
    PressAt(Grip(b));  // one frame later: within 0.05 s
    EXPECT_FALSE(b.Selected());
    const engine::Vec3 before = b.GetTransform().Position();
    // The finger stays down and moves on after the refused press. A piece that was refused must
    // not start following it later in the same touch.
    MoveTo(b.Cells().world[0] + engine::Vec2{1, 1});
    EXPECT_EQ(b.GetTransform().Position(), before);
    Release();
    // Five frames last about 0.083 s, longer than the 0.05 s guard, so the next press is judged on
    // its own and not refused for coming too soon.
    eng->RunFrames(5);
    // A second finger number must not matter either: the input let go of b.
    fake->PressAtWorld(3, Grip(b));
    eng->RunFrame();
    EXPECT_TRUE(b.Selected());
}

TEST_F(SceneTest, PausingReleasesTheHeldPieceAndATouchResumes) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    play::BlockPiece& piece = *Pieces()[0];
    PressAt(Grip(piece));
    ASSERT_TRUE(piece.Selected());
    // Paused while the finger is still down, so the game itself has to let go of the piece. The
    // Release further down only lifts the finger, so that the later PressAt counts as a new touch.
    game->PauseGame();
    EXPECT_EQ(game->GetGameState(), GameState::Paused);
    eng->RunFrames(3);
    EXPECT_FALSE(piece.Selected());
    // Both sides must let go: the piece's own Selected flag and the controller's Held pointer. If
    // only one were cleared, the next touch would start from a half-held state.
    EXPECT_EQ(game->inputController->Held(), nullptr);
    Release();
    eng->RunFrames(5);
    // Paused, the clock still runs; a touch on a piece resumes and picks it up.
    const float before = game->TimePassed();
    eng->RunFrames(6);
    EXPECT_GT(game->TimePassed(), before);
    PressAt(Grip(piece));
    EXPECT_EQ(game->GetGameState(), GameState::Running);
    EXPECT_TRUE(piece.Selected());
}

TEST_F(SceneTest, NoTouchSelectsWhilePreparing) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    // The state is forced back after a normal start, so the pieces are lying ready and the state
    // alone can be what refuses the touch.
    game->SetGameState(GameState::Preparing);
    play::BlockPiece& piece = *Pieces()[0];
    PressAt(Grip(piece));
    EXPECT_FALSE(piece.Selected());
}

TEST_F(SceneTest, ATimedLevelFailsOnTheFirstFrameBelowZero) {
    ASSERT_NE(StartLevel(20, LevelMode::NormalTimed), nullptr);
    EXPECT_GT(game->TimeRemaining(), 0);
    int failures = 0;
    auto token = play::BlockGame::OnGameFailed.Subscribe([&] { ++failures; });
    // Zero is the last value that still counts as running; the level fails only once the remaining
    // time drops below it. Suspending the platform holds the clock at exactly that limit for three
    // frames.
    game->SetTimeRemaining(0);
    fake->Suspend();  // no game time passes: exactly 0 left
    eng->RunFrames(3);
    EXPECT_EQ(game->GetGameState(), GameState::Running);
    fake->ResumeApp();
    // The first frame with time passing brings the remainder below zero. The frames after it would
    // show up as a second failure event if the level failed anew on each of them.
    eng->RunFrames(3);
    EXPECT_EQ(game->GetGameState(), GameState::Failed);
    EXPECT_EQ(failures, 1);
    play::BlockGame::OnGameFailed.Unsubscribe(token);
    // The pieces no longer take touches.
    PressAt(Grip(*Pieces()[0]));
    EXPECT_FALSE(Pieces()[0]->Selected());
}

TEST_F(SceneTest, ALevelFailedWhileTheLastPieceIsHeldStaysFailed) {
    ASSERT_NE(StartLevel(20, LevelMode::NormalTimed), nullptr);
    play::BlockPiece& last = *Pieces()[0];
    const auto& home = HintOf(last).GetGridPositions();
    // Fills every slot except those of this piece's home, so that putting it down covers the whole
    // board. Without that, the absence of a completion would prove nothing.
    for (play::Slot* slot : Table().GetBoard()->Slots())
        if (slot && std::find(home.begin(), home.end(), slot->gridPosition) == home.end()) slot->SetOccupied(true);
    const int completions = CompletionsDuring([&] {
        const engine::Vec2 from = Grip(last);
        const engine::Vec2 to = from + HomeShift(last);
        PressAt(from);
        // Stops halfway, so that the time runs out while the piece is in hand and not yet over its
        // place.
        MoveTo((from + to) * 0.5f);
        game->SetTimeRemaining(0);
        eng->RunFrame();
        ASSERT_EQ(game->GetGameState(), GameState::Failed);
        ASSERT_TRUE(last.Selected());  // still in hand, still following the finger
        // Covers the remaining half in ten steps, starting from the midpoint: i = 5 is three
        // quarters of the whole way and i = 10 is the target.
        for (int i = 1; i <= 10; ++i) MoveTo((from + to) * 0.5f + (to - (from + to) * 0.5f) * (i / 10.0f));
        Release();
        eng->RunFrames(10);
    });
    // Shows that the piece did land and fill the board, so the zero completions come from the
    // failed state and not from a missed drop.
    EXPECT_EQ(last.OccupiedSlots().Count(), static_cast<int>(home.size()));  // it landed
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(game->GetGameState(), GameState::Failed);
}

TEST_F(SceneTest, FindBlockHintPointsAtAFreeUncoveredCell) {
    ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
    // Each hint bought covers at least one more cell, until all are covered.
    for (size_t i = 0; i < Table().Hints.size() && !Table().IsCoveredWithHints(); ++i) {
        play::BlockHint* hint = game->FindBlockHint();
        ASSERT_NE(hint, nullptr);
        bool hasFree = false;
        for (const auto c : hint->GetGridPositions()) {
            const play::Slot* slot = Table().GetBoard()->GetSlot(c.x, c.y);
            // GetSlot returns null where the board has no cell, hence the pointer test first. A
            // cell counts only if no piece lies on it and no earlier hint covers it; one such cell
            // is enough.
            hasFree |= slot && !slot->Occupied() && !slot->CoveredWithHint();
        }
        EXPECT_TRUE(hasFree);
        Table().CoverSlotsWithHint(*hint);
    }
    EXPECT_TRUE(Table().IsCoveredWithHints());
    // With nothing left to reveal the search must return null rather than repeat a hint already
    // shown.
    EXPECT_EQ(game->FindBlockHint(), nullptr);
}

TEST_F(SceneTest, TheDemoCompletesALevelOfEveryModeOnce) {
    struct Case {
        int board;
        LevelMode mode;
    };
    harness::Autoplay autoplay(harness::ScriptedInput::Install()->Sink());
    for (const Case c : {Case{0, LevelMode::Normal}, Case{3, LevelMode::Hard}, Case{20, LevelMode::NormalTimed},
                         Case{7, LevelMode::HardTimed}}) {
        ASSERT_NE(StartLevel(c.board, c.mode), nullptr);
        const int completions = CompletionsDuring([&] {
            eng->UpdateUntil(60 * 60 * 5, [&] { return game->GetGameState() != GameState::Running; });
            eng->RunFrames(30);
        });
        EXPECT_EQ(game->GetGameState(), GameState::Finished) << c.board;
        EXPECT_EQ(completions, 1) << c.board;
        for (const play::Slot* slot : Table().GetBoard()->Slots())
            if (slot) {
                EXPECT_TRUE(slot->Occupied());
            }
        // The level is over: pieces no longer take touches.
        PressAt(Grip(*Pieces()[0]));
        EXPECT_FALSE(Pieces()[0]->Selected());
        Release();
    }
}

TEST_F(SceneTest, ALevelStartsWithEveryPieceApartFromTheBoardTheOthersAndTheDisplay) {
    // Crowded boards, in a mode that keeps the solution's angles and one that turns the pieces.
    for (const int board : {30, 40, 47})
        for (const LevelMode mode : {LevelMode::Normal, LevelMode::HardTimed}) {
            SCOPED_TRACE("board " + std::to_string(board) + (mode == LevelMode::Normal ? " Normal" : " HardTimed"));
            ASSERT_NE(StartLevel(board, mode), nullptr);
            EXPECT_EQ(game->piecesGenerator->GetStats().settling.unsettled, 0);
            const auto& pieces = Pieces();
            // Squares closer than a cell on both axes overlap (a little slack for floats).
            auto overlap = [](engine::Vec2 a, engine::Vec2 b) {
                // Cells are squares 0.8 wide, so two overlap only when their centres are closer
                // than that on both axes. Centres 0.8 apart in x just touch and pass; 0.7 apart on
                // both axes fails.
                return std::abs(a.x - b.x) < 0.8f - 1e-3f && std::abs(a.y - b.y) < 0.8f - 1e-3f;
            };
            for (size_t i = 0; i < pieces.size(); ++i) {
                const play::PieceCells mine = pieces[i]->Cells();
                for (int c = 0; c < mine.count; ++c) {
                    const engine::Vec2 at = mine.world[static_cast<size_t>(c)];
                    for (const play::Slot* slot : Table().GetBoard()->Slots())
                        if (slot) {
                            EXPECT_FALSE(overlap(at, CellCentre(*Table().GetBoard(), slot->gridPosition.x, slot->gridPosition.y)))
                                << "piece " << i << " lies over the board";
                        }
                    // Starting at i + 1 compares each pair of pieces once and never a piece with
                    // itself.
                    for (size_t j = i + 1; j < pieces.size(); ++j) {
                        const play::PieceCells theirs = pieces[j]->Cells();
                        for (int d = 0; d < theirs.count; ++d)
                            EXPECT_FALSE(overlap(at, theirs.world[static_cast<size_t>(d)])) << "pieces " << i << " and " << j;
                    }
                }
                // Nothing moves a piece once it lies: clamping leaves it where it is.
                const engine::Vec3 p = pieces[i]->GetTransform().Position();
                const engine::Vec3 clamped = pieces[i]->GetClampedPosition(p);
                EXPECT_NEAR(clamped.x, p.x, 1e-4f) << "piece " << i;
                EXPECT_NEAR(clamped.y, p.y, 1e-4f) << "piece " << i;
            }
            // Stops after the first board that fails; otherwise the cell-by-cell checks could
            // flood the output with the same fault from the remaining boards.
            if (HasFailure()) return;
        }
}

// What a level dealt: each piece's shape, angle and place, and each hint's.
std::vector<std::tuple<int, int, float, float>> Dealt(const play::BlockTable& table) {
    // Pieces come first and hints after them, in table order, so comparing two lists also compares
    // the order of dealing. Positions are compared as exact floats: a replay has to repeat the
    // same arithmetic, not merely come close.
    std::vector<std::tuple<int, int, float, float>> dealt;
    for (const play::BlockPiece* piece : table.Blocks) {
        const engine::Vec3 p = piece->GetTransform().Position();
        dealt.emplace_back(piece->blockId, piece->AngleIndex(), p.x, p.y);
    }
    for (const play::BlockHint* hint : table.Hints) {
        const engine::Vec3 p = hint->GetTransform().Position();
        dealt.emplace_back(hint->blockId, hint->angleIndex, p.x, p.y);
    }
    return dealt;
}

TEST_F(SceneTest, ASeedReplaysALevelAndAnotherSeedDealsAnother) {
    // Board 40 takes the solver many attempts, each drawing on the move
    // generator: an unseeded one would deal another tiling almost every time.
    auto dealWith = [this](std::uint32_t seed) {
        // The seed has to be set before the level starts, since dealing draws on the generator.
        // Seeding afterwards would leave the deal to whatever state the previous level left
        // behind.
        engine::Random::Seed(seed);
        EXPECT_NE(StartLevel(40, LevelMode::Hard), nullptr);
        // A lambda that returns a value cannot use ASSERT, so a failed start is only recorded
        // above and an empty list returned here. The ASSERT_FALSE on the first deal then stops the
        // test.
        return game ? Dealt(Table()) : decltype(Dealt(Table())){};
    };
    const auto first = dealWith(21);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(dealWith(21), first);
    EXPECT_NE(dealWith(22), first);
    // Seed 21 is dealt once more after 22, to show that a level in between leaves nothing behind
    // that changes the replay.
    EXPECT_EQ(dealWith(21), first);
}

TEST_F(SceneTest, AFrameHoldsAsManyAttemptsAsItsBudgetAndEachAttemptIsUnchanged) {
    // Board 40 Hard with this seed takes the solver many attempts. The budget's
    // clock is scripted: it moves on a millisecond at every reading, so a frame
    // of 4 ms holds four attempts, or one when the budget is none. In a real
    // scene other parts draw on the shared random source every frame (the
    // picture's moods, the effects): how many frames the search takes must not
    // change the level either.
    struct Run {
        std::vector<std::tuple<int, int, float, float>> dealt;
        play::BlockPiecesGenerator::Stats stats;
    };
    auto run = [this](double budget, bool othersDraw) {
        engine::Random::Seed(21);
        level = ui::Level::Instance();
        if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
        level->SetBoardIndex(40);
        level->SetMode(LevelMode::Hard);
        engine::Scenes::Load(play::BLOCK_GAME_SCENE);
        eng->RunFrame();  // built; its Start comes with the next frame
        play::BlockPiecesGenerator* generator = Game()->piecesGenerator;
        auto clock = std::make_shared<double>(0);
        generator->budgetClock = [clock] { return *clock += 0.001; };
        generator->attemptBudget = budget;
        eng->UpdateUntil(400, [this, othersDraw, generator] {
            // Only while the search runs: what is drawn before it starts seeds another level, rightly.
            if (othersDraw && generator->GetStats().solverFrames > 0) engine::Random::Value();
            game = Game();
            return game && !game->table->Blocks.empty();
        });
        return Run{Dealt(Table()), generator->GetStats()};
    };
    const Run single = run(0, false);
    const Run batched = run(0.004, true);
    ASSERT_FALSE(single.dealt.empty());
    ASSERT_GT(single.stats.attempts, 4) << "the seed no longer makes the solver work a second frame";
    EXPECT_FALSE(single.stats.fromStoredSolution);
    EXPECT_EQ(single.stats.solverFrames, single.stats.attempts);
    // The same attempts, in a quarter of the frames, dealing the same level.
    EXPECT_EQ(batched.stats.attempts, single.stats.attempts);
    EXPECT_EQ(batched.stats.solverFrames, (single.stats.attempts + 3) / 4);
    EXPECT_EQ(batched.dealt, single.dealt);
}

TEST_F(SceneTest, AMissingBoardTemplateMeansTheLevelCannotStart) {
    // The scene still loads and gives a game object; the failure is told through StartError and a
    // state that stays Preparing, not through a null game.
    ASSERT_NE(StartLevel(48, LevelMode::Normal), nullptr);
    EXPECT_NE(game->StartError().find("Board_48"), std::string::npos) << game->StartError();
    EXPECT_EQ(game->GetGameState(), GameState::Preparing);
    EXPECT_EQ(Table().GetBoard(), nullptr);
    eng->RunFrames(30);
    EXPECT_EQ(game->TimePassed(), 0);
}

// A board no four- and five-cell pieces can cover, and no stored solution.
engine::HeadlessPlatform::Options UntileableAssets() {
    const auto dir = std::filesystem::temp_directory_path() / "tessera_play_untileable";
    std::filesystem::create_directories(dir / "boards");
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // in full before an engine reads it.
    std::ofstream(dir / "boards" / "Board_0.json")
        << R"({"width": 6, "height": 1, "mask": ["XXXXXX"],
              "places": [{"center": [0, 3], "extents": [4, 1.5]}],
              "picture": {"title": "Line", "kind": "plain", "color": "Blue"}})";
    engine::HeadlessPlatform::Options options;
    options.assetsDir = dir.string();
    return options;
}

TEST_F(SceneTest, AMissingStoredSolutionAfterTheSolverGivesUpMeansTheLevelCannotStart) {
    eng.reset();
    auto platform = std::make_unique<engine::HeadlessPlatform>(UntileableAssets());
    fake = platform.get();
    eng = std::make_unique<engine::Engine>(std::move(platform));
    play::RegisterBlockGameScene(ui::Level::Instance);
    ASSERT_NE(StartLevel(0, LevelMode::Normal, 60 * 10), nullptr);
    EXPECT_NE(game->StartError().find("Solutions/Board_0"), std::string::npos) << game->StartError();
    EXPECT_EQ(game->GetGameState(), GameState::Preparing);
    EXPECT_TRUE(Table().Blocks.empty());
    // About three seconds of frames were spent on the solver.
    EXPECT_NEAR(game->piecesGenerator->GetStats().solverFrames, 180, 2);
}

}  // namespace

namespace {

TEST_F(SceneTest, AnUnattendedRunOfALevelThatCannotStartEndsWithStatusOne) {
    harness::LevelLauncher launcher({LevelMode::Normal, 48, true, true});
    ::testing::internal::CaptureStderr();
    launcher.Start();
    std::optional<int> status;
    eng->UpdateUntil(120, [&] { return (status = launcher.ExitStatus()).has_value(); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, std::optional<int>(1));
    EXPECT_NE(err.find("Board_48"), std::string::npos) << err;
}

TEST_F(SceneTest, AnUnattendedDemoEndsWithStatusZeroAfterOneAnnouncement) {
    harness::LevelLauncher launcher({LevelMode::HardTimed, 5, true, true});
    ::testing::internal::CaptureStdout();
    launcher.Start();
    std::optional<int> status;
    eng->UpdateUntil(60 * 60 * 5, [&] { return (status = launcher.ExitStatus()).has_value(); });
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, std::optional<int>(0));
    EXPECT_EQ(out.find("completed"), out.rfind("completed")) << out;
    EXPECT_NE(out.find("board 5 (HardTimed) completed"), std::string::npos) << out;
}

// A piece half under a later one, the later one's edge running through the
// first one's cell centre: a press there may turn the other piece instead,
// again and again. The demo presses only where its piece alone lies, with room.
TEST_F(SceneTest, TheDemoPressesOnlyWhereItsPieceAloneLies) {
    ASSERT_NE(StartLevel(20, LevelMode::Hard), nullptr);
    play::BlockPiece& under = *Pieces()[0];
    play::BlockPiece& over = *Pieces()[1];
    ASSERT_GT(over.SortingOrder(), under.SortingOrder());
    const engine::Vec2 centre = under.Cells().world[0];
    // The other piece's first cell just left of that centre, its right edge through it.
    const engine::Vec2 shift = centre - engine::Vec2{0.4f, 0} - over.Cells().world[0];
    const engine::Vec3 at = over.GetTransform().Position();
    over.GetTransform().SetPosition({at.x + shift.x, at.y + shift.y, at.z});

    auto* demo = engine::GameObject::Create("Demo")->AddComponent<harness::DemoPlayer>();
    demo->game = game;
    const std::optional<engine::Vec2> press = demo->PressPoint(under);
    ASSERT_TRUE(press.has_value());
    EXPECT_FALSE(std::abs(press->x - centre.x) < harness::DemoPlayer::PRESS_ROOM &&
                 std::abs(press->y - centre.y) < 0.4f)
        << "pressed on the other piece's edge at " << press->x << ", " << press->y;
    for (const engine::Vec2 d : {engine::Vec2{0, 0}, engine::Vec2{0.07f, 0}, engine::Vec2{-0.07f, 0},
                                 engine::Vec2{0, 0.07f}, engine::Vec2{0, -0.07f}}) {
        std::array<engine::Collider2D*, 64> hits{};
        const int count = engine::Physics2D::OverlapPoint(*press + d, hits);
        int pieces = 0;
        for (int i = 0; i < count; ++i)
            if (const auto* p = hits[static_cast<size_t>(i)]->GetGameObject()->GetComponent<play::BlockPiece>()) {
                ++pieces;
                EXPECT_EQ(p, &under);
            }
        EXPECT_EQ(pieces, 1);
    }
}

// A piece that no press can take ends the unattended run with status 1 after
// a minute, long before the 20-minute limit.
TEST_F(SceneTest, AnUnattendedDemoGivesUpOnAPieceThatCannotBeMoved) {
    harness::LevelLauncher launcher({LevelMode::Hard, 3, true, true});
    launcher.Start();
    eng->UpdateUntil(400, [&] { return Game() && Game()->GetGameState() == GameState::Running; });
    game = Game();
    ASSERT_NE(game, nullptr);
    // Its colliders off: presses on it reach nothing.
    engine::GameObject* stuck = Pieces()[0]->GetGameObject();
    for (int i = 0; i < stuck->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<engine::Collider2D*>(stuck->ComponentAt(i))) collider->SetEnabled(false);

    ::testing::internal::CaptureStderr();
    std::optional<int> status;
    eng->UpdateUntil(60 * 60 * 3, [&] { return (status = launcher.ExitStatus()).has_value(); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, std::optional<int>(1));
    EXPECT_NE(err.find("the demo gave up: no press has taken a piece"), std::string::npos) << err;
    EXPECT_LT(engine::Time::Now(), 120.0f);
}

}  // namespace
