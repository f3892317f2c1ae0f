// The touch input on the real "BlockGame" scene, as children touch: a palm
// resting on the screen or a second finger never makes the others dead, only
// the finger holding a piece moves it, a finger lifts only what it landed on
// (however quickly it moves on), and a quick drag is never a tap.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "engine/ui/UIEvents.h"
#include "play/InputController.h"

namespace {

using core::LevelMode;

// Where a scripted finger goes: onto piece A or B, or onto the table where
// nothing lies (and no control of the display).
enum class Spot { A, B, Free };

enum class Act { Press, Move, Release, Cancel, Wait };  // Wait: a fifth of a second

struct Step {
    int finger;
    Act act;
    Spot spot;
    engine::Vec2 shift{};     // world units from the spot
    bool sameFrame = false;   // the next step's event arrives in the same frame
};

class InputControllerTest : public PlayTest {
protected:
    // A fresh level of a rotatable mode, with its first two pieces as A and B.
    void Begin() {
        ASSERT_NE(StartLevel(20, LevelMode::Hard), nullptr);
        a = Pieces()[0];
        b = Pieces()[1];
        gripA = Grip(*a);
        gripB = Grip(*b);
        free = FreeSpot();
        away = AwayFor(*a);
    }

    // Where a drag of 0.6 units takes the piece without leaving the table or
    // reaching the board, whatever the level's layout: a piece let go over the
    // board where it does not fit, or past the table's edge, is sent back.
    engine::Vec2 AwayFor(const play::BlockPiece& piece) const {
        const play::Board& board = *Table().GetBoard();
        const engine::Vec2 half{0.4f * static_cast<float>(board.width) + 0.8f, 0.4f * static_cast<float>(board.height) + 0.8f};
        const engine::Vec2 bounds = Table().Bounds();
        const play::PieceCells cells = piece.Cells();
        for (const engine::Vec2 d : {engine::Vec2{0, -0.6f}, {0, 0.6f}, {0.6f, 0}, {-0.6f, 0}}) {
            bool clear = true;
            for (int i = 0; i < cells.count; ++i) {
                const engine::Vec2 at = cells.world[static_cast<size_t>(i)] + d;
                const bool onBoard = std::abs(at.x) < half.x && std::abs(at.y) < half.y;
                const bool onTable = std::abs(at.x) < bounds.x - 0.8f && std::abs(at.y) < bounds.y - 0.8f;
                clear = clear && !onBoard && onTable;
            }
            if (clear) return d;
        }
        return {0, -0.6f};
    }

    // A table point that no touch area covers, out of a finger's reach of every
    // piece, clear of the board and the display.
    engine::Vec2 FreeSpot() const {
        const engine::Camera* camera = engine::Camera::Main();
        for (float y = -4.5f; y <= 4.5f; y += 0.25f)
            for (float x = -8.5f; x <= 8.5f; x += 0.25f) {
                bool clear = true;
                for (const play::BlockPiece* piece : Pieces())
                    clear = clear && piece->DistanceTo({x, y}) > 2 * play::InputController::PICK_MARGIN;
                for (const engine::Vec2 d : {engine::Vec2{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    std::array<engine::Collider2D*, 64> hits{};
                    const engine::Vec2 at = engine::Vec2{x, y} + d;
                    const engine::Vec3 screen = camera->WorldToScreenPoint({at.x, at.y, 0});
                    clear = clear && engine::Physics2D::OverlapPoint(at, hits) == 0 &&
                            !engine::UI::IsPointerOverUI(screen.xy());
                }
                if (clear) return {x, y};
            }
        ADD_FAILURE() << "no free spot on the table";
        return {};
    }

    engine::Vec2 At(const Step& s) const {
        const bool isAway = s.shift.x == AWAY.x && s.shift.y == AWAY.y;
        return (s.spot == Spot::A ? gripA : s.spot == Spot::B ? gripB : free) + (isAway ? away : s.shift);
    }

    void Run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.act == Act::Press) fake->PressAtWorld(s.finger, At(s));
            if (s.act == Act::Move) fake->MoveAtWorld(s.finger, At(s));
            if (s.act == Act::Release) fake->Release(s.finger);
            if (s.act == Act::Cancel) fake->Cancel(s.finger);
            if (!s.sameFrame) eng->RunFrames(s.act == Act::Wait ? 12 : 1);
        }
    }

    play::InputController* Input() const { return game->inputController; }

    play::BlockPiece* a = nullptr;
    play::BlockPiece* b = nullptr;
    engine::Vec2 gripA, gripB, free;
    // A step's shift of AWAY stands for the level's own clear drag direction.
    static constexpr engine::Vec2 AWAY{0, -0.6f};
    engine::Vec2 away = AWAY;
};

TEST_F(InputControllerTest, AnyFingerPicksWhileNothingIsHeldAndOnlyTheHoldingFingerMovesIt) {
    struct Case {
        std::string name;
        std::vector<Step> steps;
        Spot held;     // what the input holds at the end (Free: nothing)
        bool aMoved;   // piece A left where it lay
        bool bMoved;
    };
    const engine::Vec2 away = AWAY;
    const std::vector<Case> cases = {
        {"a palm rests on the table, a finger picks a piece and drags it",
         {{0, Act::Press, Spot::Free}, {1, Act::Press, Spot::A}, {1, Act::Move, Spot::A, away}},
         Spot::A, true, false},
        {"a palm rests on the table, a finger landing beside a piece slides onto it and lifts nothing",
         {{0, Act::Press, Spot::Free}, {1, Act::Press, Spot::Free, {0.5f, 0}}, {1, Act::Move, Spot::B},
          {1, Act::Move, Spot::B, away}},
         Spot::Free, false, false},
        {"a resting palm slides onto a piece and lifts nothing",
         {{0, Act::Press, Spot::Free}, {0, Act::Move, Spot::A}, {0, Act::Move, Spot::A, away}},
         Spot::Free, false, false},
        {"a quick flick: the press and its move come in one frame, and the piece follows",
         {{0, Act::Press, Spot::A, {}, true}, {0, Act::Move, Spot::A, away}},
         Spot::A, true, false},
        {"a flick from the empty table over a piece, in one frame, lifts nothing",
         {{0, Act::Press, Spot::Free, {}, true}, {0, Act::Move, Spot::B}, {0, Act::Move, Spot::B, away}},
         Spot::Free, false, false},
        {"a flick from one piece over another lifts the first",
         {{0, Act::Press, Spot::A, {}, true}, {0, Act::Move, Spot::B}},
         Spot::A, true, false},
        {"two fingers land in one frame on two pieces: the first down takes its piece",
         {{0, Act::Press, Spot::A, {}, true}, {1, Act::Press, Spot::B}, {1, Act::Move, Spot::B, away},
          {0, Act::Move, Spot::A, away}},
         Spot::A, true, false},
        {"a second finger on another piece picks nothing and moves nothing",
         {{0, Act::Press, Spot::A}, {1, Act::Press, Spot::B}, {1, Act::Move, Spot::B, away}},
         Spot::A, false, false},
        {"the holding finger still drags while a second finger moves",
         {{0, Act::Press, Spot::A}, {1, Act::Press, Spot::Free}, {1, Act::Move, Spot::Free, away},
          {0, Act::Move, Spot::A, away}},
         Spot::A, true, false},
        {"a second finger lifting keeps the piece held",
         {{0, Act::Press, Spot::A}, {1, Act::Press, Spot::Free}, {1, Act::Release, Spot::Free}},
         Spot::A, false, false},
        {"once the holding finger lifts, a finger that landed on the table and slides onto a piece lifts nothing",
         {{0, Act::Press, Spot::Free}, {1, Act::Press, Spot::A}, {1, Act::Move, Spot::A, away},
          {1, Act::Release, Spot::A, away}, {0, Act::Wait, Spot::Free}, {0, Act::Move, Spot::B},
          {0, Act::Move, Spot::B, away}},
         Spot::Free, true, false},
        {"once the holding finger lifts, a finger landing on the next piece picks it while a palm rests",
         {{0, Act::Press, Spot::Free}, {1, Act::Press, Spot::A}, {1, Act::Move, Spot::A, away},
          {1, Act::Release, Spot::A, away}, {0, Act::Wait, Spot::Free}, {1, Act::Press, Spot::B},
          {1, Act::Move, Spot::B, away}},
         Spot::B, true, true},
        {"a cancelled touch keeps its piece, and that finger's next touch drags it",
         {{0, Act::Press, Spot::A}, {0, Act::Cancel, Spot::A}, {0, Act::Press, Spot::Free},
          {0, Act::Move, Spot::Free, away}},
         Spot::A, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        if (HasFatalFailure()) return;
        const engine::Vec3 a0 = a->GetTransform().Position(), b0 = b->GetTransform().Position();
        Run(c.steps);
        const core::ISelectable* expected = c.held == Spot::A ? a : c.held == Spot::B ? b : nullptr;
        EXPECT_EQ(Input()->Held(), expected);
        EXPECT_EQ(a->Selected(), c.held == Spot::A);
        EXPECT_EQ(b->Selected(), c.held == Spot::B);
        EXPECT_EQ((a->GetTransform().Position() - a0).xy().Magnitude() > 0.3f, c.aMoved);
        EXPECT_EQ((b->GetTransform().Position() - b0).xy().Magnitude() > 0.3f, c.bMoved);
        for (int finger = 0; finger < 2; ++finger) fake->Release(finger);
        eng->RunFrames(30);
    }
}

TEST_F(InputControllerTest, OnlyAShortStillTouchNearWhereItLandedTurnsAPiece) {
    struct Case {
        std::string name;
        std::vector<engine::Vec2> path;  // the finger's positions from A's grip, one frame each
        int heldFrames;                  // extra still frames before the lift
        bool turns;
        bool secondFingerBeforeLift = false;  // another finger lands on the table just before
    };
    const std::vector<Case> cases = {
        {"a quick still tap", {}, 0, true},
        {"a tap that wobbles a little", {{0.1f, 0.05f}, {0.05f, 0.1f}}, 0, true},
        {"a quick drag that ends still", {{0.5f, 0}, {1.0f, 0}, {1.2f, 0}}, 1, false},
        {"a quick drag out and back", {{0.6f, 0}, {0, 0}}, 1, false},
        {"a press held longer than 0.2 s", {}, 15, false},
        {"a press held long while another finger lands", {}, 15, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        if (HasFatalFailure()) return;
        const int angle = a->AngleIndex();
        fake->PressAtWorld(0, gripA);
        eng->RunFrame();
        ASSERT_TRUE(a->Selected());
        for (const engine::Vec2 d : c.path) {
            fake->MoveAtWorld(0, gripA + d);
            eng->RunFrame();
        }
        eng->RunFrames(c.heldFrames);
        if (c.secondFingerBeforeLift) {
            fake->PressAtWorld(1, free);
            eng->RunFrame();
        }
        fake->Release(0);
        eng->RunFrames(30);
        EXPECT_EQ(a->AngleIndex(), c.turns ? (angle + 1) % 4 : angle);
        EXPECT_FALSE(a->Selected());
        fake->Release(1);
        eng->RunFrames(5);
    }
}

// A hand resting on the picture of a character board holds the picture (it
// turns dizzy), but must not make the pieces dead: a finger on a piece takes it.
TEST_F(InputControllerTest, AHandOnThePictureLetsAFingerTakeAPiece) {
    ASSERT_NE(StartLevel(21, LevelMode::Normal), nullptr);  // the crab has a face
    a = Pieces()[0];
    gripA = Grip(*a);
    const play::Board& board = *Table().GetBoard();
    engine::Vec2 onPicture{};
    bool found = false;
    for (int row = 0; row < board.height && !found; ++row)
        for (int col = 0; col < board.width && !found; ++col)
            if (board.GetSlot(col, row)) {
                onPicture = CellCentre(board, col, row);
                std::array<engine::Collider2D*, 64> hits{};
                found = engine::Physics2D::OverlapPoint(onPicture, hits) > 0;
            }
    ASSERT_TRUE(found) << "no touchable cell of the picture";
    away = AwayFor(*a);
    const engine::Vec3 a0 = a->GetTransform().Position();
    fake->PressAtWorld(0, onPicture);
    eng->RunFrame();
    ASSERT_NE(Input()->Held(), nullptr) << "the picture takes the resting hand";
    fake->PressAtWorld(1, gripA);
    eng->RunFrame();
    fake->MoveAtWorld(1, gripA + away);
    eng->RunFrame();
    EXPECT_EQ(Input()->Held(), a);
    EXPECT_GT((a->GetTransform().Position() - a0).xy().Magnitude(), 0.3f);
    fake->Release(1);
    fake->Release(0);
    eng->RunFrames(30);
}

// Two pieces alone on the table (the others' touch areas off), one cell of
// each facing the other across a gap along x; a finger lands between them.
TEST_F(InputControllerTest, AFingerLandingBesideOrBetweenPiecesTakesTheNearestOrTheTopOne) {
    struct Case {
        std::string name;
        float gap;    // between the facing cells' edges, world units
        float press;  // from the edge of A's cell towards B's
        bool aOnTop;  // A drawn over B
        Spot taken;
    };
    const std::vector<Case> cases = {
        {"on the exact edge they share: the one on top", 0, 0, false, Spot::B},
        {"on the exact edge they share, the other on top", 0, 0, true, Spot::A},
        {"just beside A, nearer A though B is on top", 0.3f, 0.1f, false, Spot::A},
        {"just beside B, nearer B though A is on top", 0.3f, 0.2f, true, Spot::B},
        {"halfway across a wide gap, out of reach of both", 1.0f, 0.5f, true, Spot::Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
        a = Pieces()[0];
        b = Pieces()[1];
        for (play::BlockPiece* other : Pieces())
            if (other != a && other != b) other->SetTouchable(false);
        // A where the free spot is; B shifted so one of its cells faces one of
        // A's across the gap and no other cell of B comes near A's cells.
        free = FreeSpot();
        a->GetTransform().SetPosition({free.x, free.y, 0});
        const play::PieceCells cellsA = a->Cells();
        const float across = 0.8f + c.gap;
        bool placed = false;
        engine::Vec2 edge;
        for (int i = 0; i < cellsA.count && !placed; ++i)
            for (int j = 0; j < b->Cells().count && !placed; ++j) {
                const play::PieceCells cellsB = b->Cells();
                const engine::Vec2 shift =
                    cellsA.world[static_cast<size_t>(i)] + engine::Vec2{across, 0} - cellsB.world[static_cast<size_t>(j)];
                bool apart = true;
                for (int m = 0; m < cellsA.count; ++m)
                    for (int n = 0; n < cellsB.count; ++n) {
                        const engine::Vec2 d = cellsB.world[static_cast<size_t>(n)] + shift - cellsA.world[static_cast<size_t>(m)];
                        apart = apart && std::max(std::abs(d.x), std::abs(d.y)) > across - 0.01f;
                    }
                if (!apart) continue;
                const engine::Vec3 p = b->GetTransform().Position();
                b->GetTransform().SetPosition({p.x + shift.x, p.y + shift.y, 0});
                edge = cellsA.world[static_cast<size_t>(i)] + engine::Vec2{0.4f, 0};
                placed = true;
            }
        ASSERT_TRUE(placed) << "the two pieces cannot face each other";
        a->SetSortingOrder(c.aOnTop ? 20 : 10);
        b->SetSortingOrder(c.aOnTop ? 10 : 20);
        PressAt(edge + engine::Vec2{c.press, 0});
        const core::ISelectable* expected = c.taken == Spot::A ? a : c.taken == Spot::B ? b : nullptr;
        EXPECT_EQ(Input()->Held(), expected);
        Release();
        eng->RunFrames(30);
    }
}

// A piece held or still settling onto the board cannot be picked, but must not
// hide the piece lying over it from the finger: the topmost other one is taken.
TEST_F(InputControllerTest, APieceStillSettlingHidesNothingAboveOrBelowIt) {
    for (const bool settlingOnTop : {false, true}) {
        SCOPED_TRACE(settlingOnTop ? "the settling piece is drawn on top" : "the settling piece lies below");
        ASSERT_NE(StartLevel(20, LevelMode::Normal), nullptr);
        play::BlockPiece* settling = Pieces()[0];
        play::BlockPiece* other = Pieces()[1];
        for (play::BlockPiece* piece : Pieces())
            if (piece != settling && piece != other) piece->SetTouchable(false);
        const engine::Vec2 at = Grip(*settling);
        const engine::Vec2 shift = at - other->Cells().world[0];
        const engine::Vec3 p = other->GetTransform().Position();
        other->GetTransform().SetPosition({p.x + shift.x, p.y + shift.y, 0});
        // The settling one is the one the touch query meets first.
        std::array<engine::Collider2D*, 64> hits{};
        ASSERT_EQ(engine::Physics2D::OverlapPoint(at, hits), 2);
        if (hits[0]->GetGameObject() != settling->GetGameObject()) std::swap(settling, other);
        // As a piece just released over the board is while it glides into its cells.
        settling->OnSelect(7, {at.x, at.y, 0});
        ASSERT_TRUE(settling->Selected());
        other->SetSortingOrder(settling->SortingOrder() + (settlingOnTop ? -2 : 2));
        PressAt(at);
        EXPECT_EQ(Input()->Held(), other);
        EXPECT_TRUE(other->Selected());
        Release();
        eng->RunFrames(30);
    }
}

}  // namespace
