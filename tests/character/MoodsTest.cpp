// The moods of a picture character on a small board of its own: which event
// leads where through each state's table, how long a dizzy spell lasts, the
// first glance of a fresh idle mood, looking at the piece in hand.
#include <functional>
#include <string>

#include "CharacterFixture.h"
#include "character/BoardPictureStates.h"
#include "character/DynamicBoardPicture.h"
#include "engine/Collider2D.h"
#include "engine/Time.h"

namespace {

using character::StateID;
using character::Transition;
using character::TransitionDictionary;

// Six cells covered by a single place, with two eyes level with each other at either side of the
// middle column. The kind "character" is what gives the picture eyes; the plain board near the end
// has none.
constexpr const char* BOARD = R"({"width": 3, "height": 2, "mask": ["XXX", "XXX"],
  "places": [{"center": [0, 0], "extents": [1, 1]}],
  "picture": {"title": "Face", "kind": "character", "color": "Red", "eyes": [[0, 1], [2, 1]]}})";

// The default way out of each mood. Only idle leads to dizziness, and looking leads to itself so
// that another pick-up has an entry. A test edits its own copy before the picture is made, because
// MakePicture copies the tables into the states.
struct Tables {
    TransitionDictionary idle{{Transition::LookAtTarget, StateID::LookAtTarget}, {Transition::Dizzy, StateID::Dizziness}};
    TransitionDictionary look{{Transition::Idle, StateID::Idle}, {Transition::LookAtTarget, StateID::LookAtTarget}};
    TransitionDictionary dizzy{{Transition::Idle, StateID::Idle}, {Transition::LookAtTarget, StateID::LookAtTarget}};
};

class MoodsTest : public CharacterTest {
protected:
    // The pictures listen to the events below until the engine destroys them.
    ~MoodsTest() override { eng.reset(); }

    // Builds a picture with its three moods and a piece to look at, and points the fixture's
    // fields at them. A second call overwrites those pointers, so a test that calls it again must
    // destroy the earlier picture and piece first.
    character::DynamicBoardPicture* MakePicture(const Tables& tables = {}, const char* json = BOARD) {
        {
            // The scope closes with this inner block, when the events, ids and tables are all set
            // and before Build runs.
            engine::BuildScope scope;
            engine::GameObject* object = engine::GameObject::Create("Picture");
            picture = object->AddComponent<character::DynamicBoardPicture>();
            picture->pictureSpriteRenderer = object->AddComponent<engine::SpriteRenderer>();
            picture->pickUpEvent = &pickUp;
            picture->putDownEvent = &putDown;
            idle = object->AddComponent<character::IdleBoardPictureState>();
            idle->stateID = StateID::Idle;
            idle->transitions = tables.idle;
            look = object->AddComponent<character::LookAtTargetBoardPictureState>();
            look->stateID = StateID::LookAtTarget;
            look->transitions = tables.look;
            dizzy = object->AddComponent<character::DizzinessPictureState>();
            dizzy->stateID = StateID::Dizziness;
            dizzy->transitions = tables.dizzy;
            picture->states = {idle, look, dizzy};
        }
        const auto parsed = tessera::generation::ParseBoardTemplate(json, "Face");
        // ASSERT cannot be used here: it returns without a value, and this method returns a
        // pointer.
        EXPECT_TRUE(parsed.board) << parsed.error;
        picture->Build(*parsed.board, "Board_Face");
        target = engine::GameObject::Create("Piece");
        // Well to the right of the picture, so looking at the piece shows as a positive x in the
        // pupils.
        target->GetTransform().SetPosition({5, 0, 0});
        return picture;
    }
    StateID Mood() const { return picture->FSM.currentStateID; }
    // Measures by the engine's clock. The small slack accepts a sum of frame times that rounds to
    // just under the goal, which would otherwise cost one more frame.
    void RunSeconds(float s) {
        const float until = engine::Time::Now() + s;
        eng->UpdateUntil(100000, [until] { return engine::Time::Now() >= until - 1e-4f; });
    }

    // Members of this class are destroyed before the base's engine, so the destructor resets the
    // engine while both events still exist.
    engine::Event<engine::Transform*> pickUp;
    engine::Event<bool> putDown;
    character::DynamicBoardPicture* picture = nullptr;
    character::IdleBoardPictureState* idle = nullptr;
    character::LookAtTargetBoardPictureState* look = nullptr;
    character::DizzinessPictureState* dizzy = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(MoodsTest, EventsLeadFromMoodToMoodAsFarAsEachTableAllows) {
    struct Case {
        const char* name;
        // Edits the default tables; null keeps them as they are.
        std::function<void(Tables&)> tables;
        std::vector<const char*> events;  // "pick", "put", "tap", "wait" (10.1 s)
        StateID expected;
    };
    // The first six rows use the default tables, the last four remove entries. With the looking
    // entry gone from the dizzy table, for example, "tap" leads from idle to dizziness, then
    // "pick" finds no way out and the mood stays.
    const std::vector<Case> cases = {
        {"a new picture is idle", nullptr, {}, StateID::Idle},
        {"a pick-up looks at the piece", nullptr, {"pick"}, StateID::LookAtTarget},
        {"a put-down calms", nullptr, {"pick", "put"}, StateID::Idle},
        {"a tap makes dizzy", nullptr, {"tap"}, StateID::Dizziness},
        {"a pick-up while dizzy looks at once", nullptr, {"tap", "pick"}, StateID::LookAtTarget},
        {"a dizzy spell ends by itself", nullptr, {"tap", "wait"}, StateID::Idle},
        {"a dizzy table without a looking entry stays dizzy on a pick-up",
         [](Tables& t) { t.dizzy.erase(Transition::LookAtTarget); }, {"tap", "pick"}, StateID::Dizziness},
        {"a dizzy table without an idle entry stays dizzy", [](Tables& t) { t.dizzy.clear(); }, {"tap", "wait"},
         StateID::Dizziness},
        {"an idle table without a dizzy entry ignores taps", [](Tables& t) { t.idle.erase(Transition::Dizzy); },
         {"tap"}, StateID::Idle},
        {"a looking table without an idle entry keeps looking", [](Tables& t) { t.look.clear(); }, {"pick", "put"},
         StateID::LookAtTarget},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so an entry erased by one row is back for the next.
        Tables tables;
        if (c.tables) c.tables(tables);
        MakePicture(tables);
        // Copied into a std::string so that == below compares the text and not two pointers.
        for (const std::string event : c.events) {
            if (event == "pick") pickUp.Invoke(&target->GetTransform());
            if (event == "put") putDown.Invoke(false);
            if (event == "tap") picture->OnSelect(0, {});
            // Just over the ten seconds that a spell can last, so even the longest has ended.
            if (event == "wait") RunSeconds(10.1f);
            eng->RunFrame();
        }
        EXPECT_EQ(Mood(), c.expected);
        // Both objects go before the next case builds its own. A picture left alive would still
        // hear the shared events. The frame runs before the listeners are counted.
        engine::Destroy(picture->GetGameObject());
        engine::Destroy(target);
        eng->RunFrame();
        EXPECT_EQ(pickUp.Count(), 0) << "a destroyed picture stops listening";
    }
}

TEST_F(MoodsTest, ADizzySpellOpensClosedEyesAndLastsThreeToTenSeconds) {
    MakePicture();
    // Each spell ends in idle, the only mood whose table has a dizzy entry, so the same picture
    // can be tapped again.
    for (int spell = 0; spell < 8; ++spell) {
        // Closed by hand, and no frame runs before the check, so the tap itself must open the
        // eyes.
        picture->GetEyes()->Close();
        picture->OnSelect(0, {});
        EXPECT_EQ(picture->GetEyes()->state, character::EyeState::Open);
        const float began = engine::Time::Now();
        eng->UpdateUntil(60 * 12, [this] { return Mood() != StateID::Dizziness; });
        const float lasted = engine::Time::Now() - began;
        EXPECT_GE(lasted, 3.0f);
        // The extra tenth allows for the frames by which a spell overruns its limit.
        EXPECT_LE(lasted, 10.1f);
        // The chosen length is still readable after the spell, and the measured time may differ
        // from it by about three frames.
        EXPECT_NEAR(lasted, dizzy->ChangeRate(), 0.05f);
    }
}

TEST_F(MoodsTest, AFreshIdleMoodGlancesFirstAfterAFifthOfASecondToTwoSecondsAndNotBefore) {
    MakePicture();
    // Each round leaves idle and enters it again, which draws a new delay. Ten rounds sample the
    // range.
    for (int round = 0; round < 10; ++round) {
        pickUp.Invoke(&target->GetTransform());
        RunSeconds(0.5f);  // the pupils now look away from their rest
        putDown.Invoke(false);
        // Read before any frame runs: the put-down has already entered idle and chosen the delay.
        const float firstGlance = idle->ChangeRate();
        EXPECT_GE(firstGlance, 0.2f);
        EXPECT_LE(firstGlance, 2.0f);
        const engine::Vec3 held = picture->GetEyes()->pupils[0]->LocalPosition();
        const float began = engine::Time::Now();
        while (idle->CurrentLook() == character::LookingState::None) {
            // Fails just past the longest delay, which also keeps the loop from running for ever
            // if no glance comes.
            ASSERT_LT(engine::Time::Now() - began, 2.1f);
            // Pupils hide during a blink but do not move.
            ASSERT_EQ(picture->GetEyes()->pupils[0]->LocalPosition(), held);
            eng->RunFrame();
        }
        // Two frames of tolerance, as the glance can only start on a frame.
        EXPECT_NEAR(engine::Time::Now() - began, firstGlance, 2.0f / 60);
    }
}

TEST_F(MoodsTest, TheLookingMoodFollowsThePieceAndHoldsStillWhenThePieceIsGone) {
    MakePicture();
    pickUp.Invoke(&target->GetTransform());
    RunSeconds(0.5f);
    for (engine::Transform* pupil : picture->GetEyes()->pupils) EXPECT_GT(pupil->LocalPosition().x, 0.1f);
    // Moving the piece to the other side shows that the mood reads its position anew; a goal fixed
    // at the pick-up would leave the pupils on the right.
    target->GetTransform().SetPosition({-6, 0, 0});
    RunSeconds(0.5f);
    for (engine::Transform* pupil : picture->GetEyes()->pupils) EXPECT_LT(pupil->LocalPosition().x, -0.1f);
    const engine::Vec3 held = picture->GetEyes()->pupils[0]->LocalPosition();
    // No put-down is sent, so the mood goes on looking while its target no longer exists.
    engine::Destroy(target);
    RunSeconds(0.5f);
    EXPECT_EQ(picture->GetEyes()->pupils[0]->LocalPosition(), held);
}

// The same moods and events are wired as for a face, but Build makes neither eyes nor a collider
// for this kind.
TEST_F(MoodsTest, APlainPictureHasNoFaceAndNoTouchArea) {
    MakePicture({}, R"({"width": 2, "height": 1, "mask": ["XX"], "places": [{"center": [0, 0], "extents": [1, 1]}],
                      "picture": {"title": "Box", "kind": "plain", "color": "Red"}})");
    EXPECT_EQ(picture->GetEyes(), nullptr);
    EXPECT_EQ(picture->GetComponent<engine::Collider2D>(), nullptr);
    picture->OnSelect(0, {});
    pickUp.Invoke(&target->GetTransform());
    RunSeconds(1);  // moods without eyes do nothing, and nothing breaks
}

TEST_F(MoodsTest, TheStateMachineKeepsOneStatePerIdAndReentersOnRequest) {
    // Counts how often it is entered and left, and can refuse to run, so the order of the
    // machine's calls can be read from the numbers.
    struct Counting : character::FSMState {
        int entered = 0, left = 0;
        bool allowed = true;
        void DoBeforeEntering() override { ++entered; }
        void DoBeforeLeaving() override { ++left; }
        bool CanExecuteState() override { return allowed; }
    };
    engine::GameObject* object = engine::GameObject::Create("Machine");
    auto* a = object->AddComponent<Counting>();
    a->stateID = StateID::Idle;
    auto* b = object->AddComponent<Counting>();
    b->stateID = StateID::Dizziness;
    auto* twin = object->AddComponent<Counting>();
    twin->stateID = StateID::Idle;
    character::FSMSystem fsm;
    // The list holds a gap and a second Idle on purpose. The first valid state, a, becomes current
    // as it is added; setting the initial state then leaves and enters it again.
    fsm.Initialize({nullptr, a, b, twin}, StateID::Idle);
    EXPECT_EQ(fsm.states.size(), 2u) << "a missing state and a second Idle are ignored";
    EXPECT_EQ(a->entered, 2) << "entered when first added, and again by the initial state";
    fsm.SetState(StateID::LookAtTarget);  // none listed
    fsm.SetState(StateID::NullStateID);
    EXPECT_EQ(fsm.currentState, a);
    b->allowed = false;
    fsm.SetState(StateID::Dizziness);
    EXPECT_EQ(fsm.currentState, a) << "a state that cannot run now is not entered";
    b->allowed = true;
    fsm.SetState(StateID::Dizziness);
    EXPECT_EQ(fsm.currentState, b);
    EXPECT_EQ(fsm.previousStateID, StateID::Idle);
    // Once during Initialize and once on the move to b. The refused request above did not add a
    // third, so a state is left only when the next one can be entered.
    EXPECT_EQ(a->left, 2);
    fsm.SetState(StateID::Dizziness);
    EXPECT_EQ(b->entered, 2) << "setting the current state leaves and enters it again";
    // The machine asks the current state's table, and b has no entries yet.
    EXPECT_EQ(fsm.GetTransitionState(Transition::Idle), StateID::NullStateID);
    b->AddTransition(Transition::Idle, StateID::Idle);
    b->AddTransition(Transition::Idle, StateID::Dizziness);  // the first entry stays
    b->AddTransition(Transition::NullTransition, StateID::Idle);
    EXPECT_EQ(fsm.GetTransitionState(Transition::Idle), StateID::Idle);
    // Both the duplicate and the null transition were dropped.
    EXPECT_EQ(b->transitions.size(), 1u);
    fsm.PerformTransition(Transition::Dizzy);  // no entry: nothing changes
    EXPECT_EQ(fsm.currentState, b);
    fsm.PerformTransition(Transition::Idle);
    EXPECT_EQ(fsm.currentState, a);
    b->DeleteTransition(Transition::Idle);
    EXPECT_EQ(b->GetOutputState(Transition::Idle), StateID::NullStateID);
    // b is not current at this point; removing it leaves only a, since the twin was never taken
    // in.
    fsm.DeleteState(StateID::Dizziness);
    EXPECT_EQ(fsm.states.size(), 1u);
}

}  // namespace
