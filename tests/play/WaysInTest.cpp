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
#include "ui/KeyFocus.h"

#include <set>

namespace {

using core::GameState;
using core::LevelMode;
using Way = harness::DemoPlayer::Way;

class WaysInTest : public PlayTest {
protected:
    void PlayBy(Way way) {
        autoplay.reset();
        // Touches and keys come from one scripted source, as in the program.
        const auto input = harness::ScriptedInput::Install();
        autoplay.emplace(input->Sink(), way, [this, press = input->KeySink()](engine::Key key, bool down) {
            press(key, down);
            ++keys;
        });
    }
    // Runs until the board is covered, counting the touches that moved while down.
    bool Completes() {
        gaveUp.clear();
        auto token = harness::DemoPlayer::OnGaveUp.Subscribe([this](std::string why) { gaveUp = why; });
        eng->UpdateUntil(60 * 60 * 10, [&] {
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
};

TEST_F(WaysInTest, AWholeTurningLevelIsFinishedByEachWayAlone) {
    struct Case {
        const char* name;
        Way way;
        bool tapToPickUp;
    };
    for (const int board : {3, 20}) {
        for (const Case c : {Case{"taps", Way::Taps, true}, Case{"keys", Way::Keys, false}}) {
            SCOPED_TRACE(std::string(c.name) + " on board " + std::to_string(board));
            keys = drags = 0;
            engine::Prefs::SetInt(core::PlayerPreferences::TAP_TO_PICK_UP, c.tapToPickUp ? 1 : 0);
            PlayBy(c.way);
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
    EXPECT_NEAR(focused->GetTransform().Position().y, before + (above ? -1 : 1) * play::PieceKeys::CELL, 1e-4f);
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
