// The board picture and the celebration in the real game scene, through the
// touch path: a character watching the dragged piece and turning dizzy when
// tapped, the pause panel's colour button changing the picture in view and
// keeping the colour for the board, balloons or bubbles popped by a finger
// around the completed dialog.
#include <algorithm>
#include <array>

#include "GameUIFixture.h"
#include "character/BoardPicture.h"
#include "character/DynamicBoardPicture.h"
#include "effects/Balloon.h"
#include "effects/Bubble.h"
#include "effects/ObjectPooler.h"
#include "effects/TappableEffect.h"
#include "engine/ui/UIEvents.h"

namespace {

using character::StateID;
using core::LevelMode;

constexpr int BEAR = 16;   // a character with two eyes
constexpr int HOUSE = 5;   // a plain picture

class PictureInPlayTest : public GameUITest {
protected:
    // Looked up again on each call. A pointer kept from one Start would belong to the board of
    // that level, so the tests call this again after starting another one.
    character::DynamicBoardPicture* Picture() const {
        return Table().GetBoard()->GetGameObject()->GetComponentInChildren<character::DynamicBoardPicture>();
    }
    // A point of the picture where no piece lies, so a finger there touches the picture.
    engine::Vec2 BarePictureCell() const {
        const play::Board& board = *Table().GetBoard();
        for (const play::Slot* slot : board.Slots()) {
            if (!slot) continue;
            const engine::Vec2 at = CellCentre(board, slot->gridPosition.x, slot->gridPosition.y);
            std::array<engine::Collider2D*, 64> hits{};
            // Exactly one collider means the picture alone. A piece lying over the cell would make
            // it two, and zero means a finger there touches nothing.
            if (engine::Physics2D::OverlapPoint(at, hits) == 1) return at;
        }
        ADD_FAILURE() << "every cell of the picture is under a piece";
        return {};
    }
    // A Tap declared here hides the inherited ones that take a button, so the using line below has
    // to stay for calls such as Tap(Screen()->pauseButton).
    void Tap(engine::Vec2 world) {
        PressAt(world);
        Release();
    }
    using GameUITest::Tap;
};

TEST_F(PictureInPlayTest, ACharacterWatchesTheDraggedPieceCalmsWhenItIsDroppedAndIsDizzyWhenTapped) {
    ASSERT_TRUE(Start(BEAR, LevelMode::Normal));
    character::DynamicBoardPicture* picture = Picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetEyes(), nullptr);
    // The look is checked in a loop over the pupils, which would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(picture->GetEyes()->pupils.size(), 2u);
    EXPECT_EQ(picture->FSM.currentStateID, StateID::Idle);

    play::BlockPiece& piece = *Pieces().front();
    const engine::Vec2 from = Grip(piece);
    PressAt(from);
    const engine::Vec2 farRight{8, 3};
    // Thirty equal steps from the grip: step 15 is halfway, and step 30 has the factor 1, so the
    // finger ends on farRight. The piece stays held, since letting go would end the watching
    // before it is checked.
    for (int i = 1; i <= 30; ++i) MoveTo(from + (farRight - from) * (static_cast<float>(i) / 30));
    EXPECT_EQ(picture->FSM.currentStateID, StateID::LookAtTarget);
    for (engine::Transform* pupil : picture->GetEyes()->pupils) {
        const engine::Vec3 look = pupil->LocalPosition();
        // The target lies much further right than up (8 against 3), so x has to pass a clear
        // margin while y only has to be positive.
        EXPECT_GT(look.x, 0.05f) << "looks right, towards the piece";
        EXPECT_GT(look.y, 0.0f) << "and up";
    }
    Release();
    EXPECT_EQ(picture->FSM.currentStateID, StateID::Idle);

    RunSeconds(0.3f);  // past the pick-up pause after a release
    Tap(BarePictureCell());
    EXPECT_EQ(picture->FSM.currentStateID, StateID::Dizziness);
    EXPECT_TRUE(Active(&piece)) << "the tap reached the picture, not a piece";
    // An upper bound on the dizziness: it has to be over by now, but an earlier end would pass as
    // well.
    RunSeconds(10.2f);
    EXPECT_EQ(picture->FSM.currentStateID, StateID::Idle);
}

TEST_F(PictureInPlayTest, ThePausePanelsColourButtonRecoloursThePictureInViewAndTheBoardKeepsIt) {
    ASSERT_TRUE(Start(HOUSE, LevelMode::Normal));
    character::DynamicBoardPicture* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetEyes(), nullptr) << "a plain picture has no face";
    EXPECT_EQ(picture->color, core::HexColor::Brown);
    Tap(Screen()->pauseButton);
    // Gives the panel time to slide in, so that the tap on its colour button lands where the
    // button comes to rest.
    RunSeconds(0.5f);
    Tap(Screen()->changeColorButton);
    RunSeconds(0.5f);
    EXPECT_EQ(picture->color, core::HexColor::Red);
    // The new colour has to arrive in three places: the picture's own field, the sprite on screen
    // and the saved preference that later levels read.
    EXPECT_EQ(picture->pictureSpriteRenderer->color, character::BoardPicture::ToColor(core::HexColor::Red));
    // The key carries the board's number, so it has to change together with HOUSE.
    EXPECT_EQ(engine::Prefs::GetInt(core::PlayerPreferences::BoardColor("Board_5")), static_cast<int>(core::HexColor::Red));

    ASSERT_TRUE(Start(HOUSE, LevelMode::Hard));
    EXPECT_EQ(Picture()->color, core::HexColor::Red) << "the same board again, in any mode";
    ASSERT_TRUE(Start(HOUSE + 1, LevelMode::Normal));
    EXPECT_EQ(Picture()->color, core::HexColor::DarkGreen) << "another board keeps its own";
}

TEST_F(PictureInPlayTest, AfterAFinishedBoardAFingerPopsTheBalloonsOrBubblesAroundTheCompletedDialog) {
    ASSERT_TRUE(Start(BEAR, LevelMode::Normal));
    play::BlockPiece& last = *Pieces().back();
    const auto& home = Table().Hints[static_cast<size_t>(last.solutionIndex)]->GetGridPositions();
    // With every slot outside the piece's home taken, this one drop completes the board and the
    // other pieces can stay where they lie.
    for (play::Slot* slot : Table().GetBoard()->Slots())
        if (slot && std::find(home.begin(), home.end(), slot->gridPosition) == home.end()) slot->SetOccupied(true);
    const engine::Vec2 from = Grip(last);
    Drag(from, from + HomeShift(last));
    eng->UpdateUntil(60, [] { return Game()->GetGameState() == core::GameState::Finished; });
    // UpdateUntil only stops waiting when its frames run out, so the state is asserted separately.
    // The same goes for the dialog below.
    ASSERT_EQ(Game()->GetGameState(), core::GameState::Finished);
    eng->UpdateUntil(60 * 8, [] { return Screen()->IsResultDialogOnScreen(); });
    ASSERT_TRUE(Screen()->IsResultDialogOnScreen());
    RunSeconds(2);  // the first ones rise into view

    effects::ObjectPooler* pool = effects::ObjectPooler::Instance();
    ASSERT_NE(pool, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    int popped = 0;
    // Either kind may be the one that rises, so both pools are searched and whatever is active
    // counts.
    for (const int id : {core::Constants::Balloon, core::Constants::Bubble}) {
        for (const auto& handle : pool->poolDictionary[id]) {
            effects::PooledObject* object = handle.Get();
            if (!object || !Active(object)) continue;
            // A balloon is pressed above its origin, in proportion to its height: a y scale of 2
            // lifts the point by 0.9. A bubble is pressed at its origin.
            const float lift = id == core::Constants::Balloon ? 0.45f * object->GetTransform().LocalScale().y : 0;
            const engine::Vec2 at = object->GetTransform().Position().xy() + engine::Vec2{0, lift};
            const engine::Vec3 screen = camera->WorldToScreenPoint({at.x, at.y, 0});
            // Skips those at or beyond the top and bottom edges, and those behind the dialog,
            // where the press would go to the interface.
            if (screen.y < 10 || screen.y > 530 || engine::UI::IsPointerOverUI(screen.xy())) continue;
            // Not where another one floats over it: the finger would pop that one.
            std::array<engine::Collider2D*, 64> hits{};
            const int count = engine::Physics2D::OverlapPoint(at, hits);
            // Only the first count entries are filled. Colliders without a tappable effect, such
            // as a piece underneath, do not rule the object out.
            const bool alone = std::all_of(hits.begin(), hits.begin() + count, [object](engine::Collider2D* hit) {
                return hit->GetGameObject() == object->GetGameObject() || !hit->GetGameObject()->GetComponent<effects::TappableEffect>();
            });
            if (!alone) continue;
            // Otherwise the sound of an earlier pop would satisfy the check for this one.
            fake->ClearPlayedSounds();
            fake->Press(0, screen.xy());
            eng->RunFrame();
            fake->Release(0);
            eng->RunFrame();
            EXPECT_FALSE(Active(object)) << "popped";
            EXPECT_TRUE(fake->WasPlayed(id == core::Constants::Balloon ? "sounds/balloon_pop.wav" : "sounds/bubble_pop.wav"));
            if (++popped == 3) break;
        }
    }
    EXPECT_GE(popped, 1) << "something to pop rose beside the dialog";
}

}  // namespace
