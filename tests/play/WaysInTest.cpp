// Playing without a steady drag: by taps alone (tap to pick up), by keys
// alone, by a controller's buttons (which arrive as the same keys), through
// the real scene, as the automatic player does.
#include <optional>

#include "PlayFixture.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/Time.h"
#include "harness/Autoplay.h"
#include "harness/ScriptedInput.h"
#include "play/InputController.h"
#include "play/GameUI.h"
#include "play/PieceKeys.h"
#include "play/BlockHint.h"
#include "play/Slot.h"
#include "ui/KeyFocus.h"

#include <deque>
#include <functional>
#include <set>
#include <utility>

namespace {

using core::GameState;
using core::LevelMode;
using Way = harness::DemoPlayer::Way;

class WaysInTest : public PlayTest {
protected:
    // lateBy: frames each touch and key takes to reach the game, as through
    // a busy X server.
    void PlayBy(Way way, int lateBy = 0) {
        autoplay.reset();
        late.clear();
        // Touches and keys come from one scripted source, as in the program.
        const auto input = harness::ScriptedInput::Install();
        const auto send = [this, lateBy](std::function<void()> event) {
            late.push_back({engine::Time::FrameCount() + static_cast<uint64_t>(lateBy), std::move(event)});
        };
        autoplay.emplace(
            [send, touch = input->Sink()](engine::PointerPhase phase, engine::Vec2 screen) {
                send([touch, phase, screen] { touch(phase, screen); });
            },
            way,
            [this, send, press = input->KeySink()](engine::Key key, bool down) {
                send([press, key, down] { press(key, down); });
                ++keys;
            });
    }
    // The touches and keys whose time has come, before a frame.
    void Deliver() {
        while (!late.empty() && late.front().first <= engine::Time::FrameCount()) {
            late.front().second();
            late.pop_front();
        }
    }
    // Runs until the board is covered, counting the touches that moved while down.
    bool Completes() {
        gaveUp.clear();
        auto token = harness::DemoPlayer::OnGaveUp.Subscribe([this](std::string why) { gaveUp = why; });
        eng->UpdateUntil(60 * 60 * 10, [&] {
            Deliver();
            for (int i = 0; i < engine::Input::TouchCount(); ++i)
                if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Moved) ++drags;
            return game->GetGameState() != GameState::Running || !gaveUp.empty();
        });
        harness::DemoPlayer::OnGaveUp.Unsubscribe(token);
        return game->GetGameState() == GameState::Finished;
    }
    int keys = 0, drags = 0;
    std::string gaveUp;  // why the player gave up, if it did
    std::optional<harness::Autoplay> autoplay;
    std::deque<std::pair<uint64_t, std::function<void()>>> late;  // due frame, event
};

TEST_F(WaysInTest, AWholeTurningLevelIsFinishedByEachWayAlone) {
    struct Case {
        const char* name;
        Way way;
        bool tapToPickUp;
        int lateBy;  // frames
    };
    for (const int board : {3, 20}) {
        for (const Case c : {Case{"taps", Way::Taps, true, 0}, Case{"keys", Way::Keys, false, 0},
                             Case{"taps arriving late", Way::Taps, true, 4},
                             Case{"keys arriving late", Way::Keys, false, 4}}) {
            SCOPED_TRACE(std::string(c.name) + " on board " + std::to_string(board));
            keys = drags = 0;
            engine::Prefs::SetInt(core::PlayerPreferences::TAP_TO_PICK_UP, c.tapToPickUp ? 1 : 0);
            PlayBy(c.way, c.lateBy);
            ASSERT_NE(StartLevel(board, LevelMode::Hard), nullptr);
            EXPECT_TRUE(Completes()) << gaveUp;
            for (const play::Slot* slot : Table().GetBoard()->Slots())
                if (slot) {
                    EXPECT_TRUE(slot->Occupied());
                }
            EXPECT_EQ(drags, 0) << "no finger moved while down";
            EXPECT_EQ(keys > 0, c.way == Way::Keys) << "keys only when playing by keys";
        }
    }
}

class LiftedPieceTest : public PlayTest {
protected:
    void SetUp() override {
        engine::Prefs::SetInt(core::PlayerPreferences::TAP_TO_PICK_UP, 1);
        ASSERT_NE(StartLevel(3, LevelMode::Hard), nullptr);
        piece = Pieces()[0];
    }
    void TapAt(engine::Vec2 world) {
        fake->PressAtWorld(0, world);
        eng->RunFrame();
        fake->Release(0);
        eng->RunFrames(2);
    }
    void Key(engine::Key key) {
        fake->KeyDown(key);
        eng->RunFrame();
        fake->KeyUp(key);
        eng->RunFrame();
    }
    // How far a world point lies from the nearest centre of the board's cells, in cells.
    float OffCells(engine::Vec2 p) const {
        const engine::Vec2 d = (p - CellCentre(*Table().GetBoard(), 0, 0)) / play::PieceKeys::CELL;
        return std::max(std::abs(d.x - std::round(d.x)), std::abs(d.y - std::round(d.y)));
    }
    // The board cells a piece lies on, and those of its home.
    static std::set<std::pair<int, int>> On(const play::BlockPiece& p) {
        std::set<std::pair<int, int>> cells;
        for (const play::Slot* slot : p.OccupiedSlots()) cells.insert({slot->gridPosition.x, slot->gridPosition.y});
        return cells;
    }
    std::set<std::pair<int, int>> Home(const play::BlockPiece& p) const {
        std::set<std::pair<int, int>> cells;
        for (const engine::Vec2i cell : Table().Hints[static_cast<size_t>(p.solutionIndex)]->GetGridPositions())
            cells.insert({cell.x, cell.y});
        return cells;
    }
    play::BlockPiece* piece = nullptr;
};

TEST_F(LiftedPieceTest, ATapLiftsAPieceThatFollowsThePointerAndTheNextTapTurnsOrPutsItDown) {
    const engine::Vec2 grip = Grip(*piece);
    const engine::Vec3 start = piece->GetTransform().Position();
    TapAt(grip);
    ASSERT_TRUE(piece->Selected()) << "one tap lifts it";
    ASSERT_TRUE(game->inputController->Lifted());
    const int angle = piece->AngleIndex();
    TapAt(grip);
    eng->RunFrames(20);
    EXPECT_EQ(piece->AngleIndex(), (angle + 1) % 4) << "a tap where it was lifted turns it";
    EXPECT_TRUE(piece->Selected()) << "and it stays lifted";
    fake->HoverAtWorld(grip + engine::Vec2{1, 0.5f});
    eng->RunFrame();
    EXPECT_NEAR(piece->GetTransform().Position().x, start.x + 1, 0.02f) << "it follows the pointer, no button down";
    TapAt(grip + engine::Vec2{1, 0.5f});
    eng->RunFrames(20);
    EXPECT_FALSE(piece->Selected()) << "a tap after it moved puts it down there";
    EXPECT_FALSE(game->inputController->Lifted());
}

TEST_F(LiftedPieceTest, APauseOrTheLevelsEndPutsALiftedPieceDown) {
    for (const char* what : {"pause", "time up"}) {
        SCOPED_TRACE(what);
        TapAt(Grip(*piece));
        ASSERT_TRUE(game->inputController->Lifted());
        if (std::string_view(what) == "pause")
            play::BlockGame::OnPaused.Invoke();
        else
            game->inputController->DisableBlockColliders();
        eng->RunFrames(20);
        EXPECT_FALSE(game->inputController->Lifted());
        EXPECT_FALSE(piece->Selected());
        eng->RunFrames(10);
    }
}

TEST_F(LiftedPieceTest, KeysLiftMoveACellAtATimeAndAnUnpluggedControllerPutsThePieceBack) {
    play::PieceKeys* keys = game->GetGameObject()->Find("PieceKeys")->GetComponent<play::PieceKeys>();
    Key(engine::Key::Next);
    ASSERT_NE(keys->Focused(), nullptr);
    EXPECT_TRUE(keys->Marker()->GetGameObject()->ActiveInHierarchy()) << "the focus is seen";
    play::BlockPiece* focused = keys->Focused();
    const engine::Vec3 start = focused->GetTransform().Position();
    Key(engine::Key::Press);
    ASSERT_EQ(keys->Lifted(), focused);
    // Towards the middle, where the table does not stop it.
    const float before = focused->GetTransform().Position().y;
    const bool above = before > 0;
    Key(above ? engine::Key::Down : engine::Key::Up);
    // A cell that way, and onto the board's next row there: at most half a cell more or less.
    const float moved = (focused->GetTransform().Position().y - before) * (above ? -1.0f : 1.0f);
    EXPECT_NEAR(moved, play::PieceKeys::CELL, 0.5f * play::PieceKeys::CELL + 1e-4f);
    EXPECT_LT(OffCells(focused->Cells().world[0]), 1e-3f);
    const float row = focused->GetTransform().Position().y;
    Key(above ? engine::Key::Down : engine::Key::Up);
    EXPECT_NEAR(focused->GetTransform().Position().y, row + (above ? -1 : 1) * play::PieceKeys::CELL, 1e-4f)
        << "from a row, exactly a cell";
    // A key held down repeats, but never faster than one cell per repeat interval.
    const float held = focused->GetTransform().Position().x;
    const bool right = held > 0;
    const engine::Key sideways = right ? engine::Key::Left : engine::Key::Right;
    fake->KeyDown(sideways);
    const float from = engine::Time::Now();
    eng->UpdateUntil(600, [&] { return engine::Time::Now() >= from + 1.0f; });
    fake->KeyUp(sideways);
    eng->RunFrame();
    const float cells = std::abs(held - focused->GetTransform().Position().x) / play::PieceKeys::CELL;
    const float most = 1 + (1.0f - static_cast<float>(engine::Input::KEY_REPEAT_DELAY)) /
                               static_cast<float>(engine::Input::KEY_REPEAT_INTERVAL) + 1;
    EXPECT_GE(cells, 2) << "it repeats";
    EXPECT_LE(cells, most) << "at a pace a child can follow";
    fake->UnplugController();
    eng->RunFrames(20);
    EXPECT_EQ(keys->Lifted(), nullptr);
    EXPECT_FALSE(focused->Selected());
    EXPECT_NEAR(focused->GetTransform().Position().x, start.x, 0.05f) << "back where it was";
    EXPECT_NEAR(focused->GetTransform().Position().y, start.y, 0.05f);
}

// A piece lifted from the table may lie anywhere, also exactly half a cell
// from the board's rows, where a put-down could land on either. Moved by
// the arrows it comes onto the board's cells, and Enter puts it just there:
// from every start the arrows take it home.
TEST_F(LiftedPieceTest, ArrowsBringALiftedPieceOntoTheBoardsCellsFromAnyStart) {
    play::PieceKeys* keys = game->GetGameObject()->Find("PieceKeys")->GetComponent<play::PieceKeys>();
    constexpr float CELL = play::PieceKeys::CELL;
    // Where it starts, in cells from its home.
    const engine::Vec2 starts[] = {{1, 1}, {1.25f, 0}, {0, 1.5f}, {1.5f, 1.5f}, {1.49f, -1.51f}, {-1.5f, 0.25f}, {0.5f, 0}};
    Key(engine::Key::Next);
    play::BlockPiece* focused = keys->Focused();
    ASSERT_NE(focused, nullptr);
    const play::BlockHint* hint = Table().Hints[static_cast<size_t>(focused->solutionIndex)];
    for (const engine::Vec2 start : starts) {
        SCOPED_TRACE("start " + std::to_string(start.x) + ", " + std::to_string(start.y) + " cells from home");
        Key(engine::Key::Press);
        ASSERT_EQ(keys->Lifted(), focused);
        for (int i = 0; i < 4 && focused->ClampedAngleIndex() != hint->angleIndex; ++i) {
            Key(engine::Key::Turn);
            eng->RunFrames(20);
        }
        const engine::Vec3 at = focused->GetTransform().Position();
        const engine::Vec2 home = at.xy() + HomeShift(*focused);
        focused->MoveInHand({home.x + start.x * CELL, home.y + start.y * CELL, 0});
        for (int i = 0; i < 8; ++i) {
            const engine::Vec2 left = HomeShift(*focused) / CELL;
            const float x = std::round(left.x), y = std::round(left.y);
            if (x == 0 && y == 0) break;
            const engine::Vec2 before = focused->GetTransform().Position().xy();
            Key(x != 0 ? (x > 0 ? engine::Key::Right : engine::Key::Left) : (y > 0 ? engine::Key::Up : engine::Key::Down));
            const engine::Vec2 moved = (focused->GetTransform().Position().xy() - before) / CELL;
            EXPECT_LT(OffCells(focused->Cells().world[0]), 1e-3f) << "on the board's cells after a move";
            EXPECT_LE(std::abs(x != 0 ? moved.x : moved.y), 1.5f + 1e-3f) << "a cell, and at most half of one more";
            EXPECT_GE(std::abs(x != 0 ? moved.x : moved.y), 0.5f - 1e-3f);
        }
        const engine::Vec2 shown = focused->GetTransform().Position().xy();
        Key(engine::Key::Press);
        eng->RunFrames(30);
        ASSERT_FALSE(focused->Selected());
        EXPECT_LT((focused->GetTransform().Position().xy() - shown).Magnitude(), 0.45f * CELL)
            << "put down on the cells it was shown over";
        EXPECT_EQ(On(*focused), Home(*focused)) << "the arrows took it home";
        eng->RunFrames(5);  // a pick-up right after a put-down is ignored
    }
}

// Two switches: Tab alone walks a lifted piece over the board's cells, so
// Enter puts every piece, two cells wide or three, home.
TEST_F(LiftedPieceTest, TabAloneWalksEveryLiftedPieceOverTheBoardsCellsAndHome) {
    play::PieceKeys* keys = game->GetGameObject()->Find("PieceKeys")->GetComponent<play::PieceKeys>();
    const int cells = static_cast<int>(Table().GetBoard()->Slots().size());
    Key(engine::Key::Next);
    for (size_t n = 0; n < Pieces().size(); ++n) {
        play::BlockPiece* walked = keys->Focused();
        ASSERT_NE(walked, nullptr);
        SCOPED_TRACE("piece " + std::to_string(walked->Id()));
        const play::BlockHint* hint = Table().Hints[static_cast<size_t>(walked->solutionIndex)];
        Key(engine::Key::Press);
        ASSERT_EQ(keys->Lifted(), walked);
        bool home = false;
        for (int i = 0; i < 4 * (cells + 1) && !home; ++i) {
            Key(engine::Key::Next);
            eng->RunFrames(20);  // past the last cell it turns
            EXPECT_LT(OffCells(walked->Cells().world[0]), 1e-3f) << "on the board's cells after Tab " << i;
            home = walked->ClampedAngleIndex() == hint->angleIndex && HomeShift(*walked).Magnitude() < 1e-3f;
        }
        ASSERT_TRUE(home) << "Tab came by its home";
        Key(engine::Key::Press);
        eng->RunFrames(30);
        EXPECT_EQ(On(*walked), Home(*walked));
        Key(engine::Key::Next);  // on to the next piece
    }
}

// Two switches reach everything: Tab walks the pieces, then the screen's
// buttons, then the pieces again; Enter on the pause button pauses.
TEST_F(LiftedPieceTest, TabGoesOnFromThePiecesToThePauseButtonAndRoundAgain) {
    play::PieceKeys* keys = game->GetGameObject()->Find("PieceKeys")->GetComponent<play::PieceKeys>();
    auto* screen = dynamic_cast<play::GameUI*>(game->gameUI);
    ASSERT_NE(screen, nullptr);
    ui::KeyFocus* focus = nullptr;
    for (engine::Canvas* canvas : engine::Canvas::All())
        if (auto* f = canvas->GetGameObject()->GetComponent<ui::KeyFocus>()) focus = f;
    ASSERT_NE(focus, nullptr);
    Key(engine::Key::Next);
    std::set<play::BlockPiece*> seen;
    bool reachedPause = false, backToPieces = false;
    for (int i = 0; i < 100 && !backToPieces; ++i) {
        const bool pieces = ui::KeyFocus::keysTakenElsewhere;
        if (pieces && !reachedPause) seen.insert(keys->Focused());
        if (!pieces) reachedPause = reachedPause || focus->Focused() == screen->pauseButton->GetGameObject();
        backToPieces = reachedPause && pieces;
        if (!backToPieces) Key(engine::Key::Next);
    }
    EXPECT_EQ(seen.size(), Pieces().size()) << "every piece had the focus";
    EXPECT_TRUE(reachedPause);
    EXPECT_TRUE(backToPieces);
    // Round to the pause button again, and press it.
    for (int i = 0; i < 100 && (ui::KeyFocus::keysTakenElsewhere || focus->Focused() != screen->pauseButton->GetGameObject()); ++i)
        Key(engine::Key::Next);
    ASSERT_EQ(focus->Focused(), screen->pauseButton->GetGameObject());
    Key(engine::Key::Press);
    eng->RunFrames(30);
    EXPECT_EQ(game->GetGameState(), GameState::Paused);
}

}  // namespace
