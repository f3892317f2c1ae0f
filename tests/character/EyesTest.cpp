// Eyes: pupils that glide without overshoot and rest at their reach, a dead
// zone around each pupil, circling when dizzy, and the blinking rhythm.
#include <cmath>

#include "CharacterFixture.h"

namespace {

using character::EyeState;

class EyesTest : public CharacterTest {};

TEST_F(EyesTest, APupilGlidesToItsGoalAtItsSpeedAndStopsOnIt) {
    auto* eyes = MakeEyes({{0, 0, 0}});
    engine::Transform* pupil = eyes->pupils[0];
    eyes->speed = 3;
    pupil->SetLocalPosition({1, 0, 0});  // one unit from its rest
    std::vector<float> left;
    for (int frame = 0; frame < 6; ++frame) {
        eyes->LookStraight(0.1f);
        left.push_back(pupil->LocalPosition().x);
    }
    EXPECT_NEAR(left[0], 0.7f, 1e-5f);
    EXPECT_NEAR(left[2], 0.1f, 1e-5f);
    // The fourth step would pass the goal: it stops on it and stays.
    for (size_t i = 3; i < left.size(); ++i) EXPECT_EQ(left[i], 0.0f) << "frame " << i;
}

TEST_F(EyesTest, LookingAtATargetRestsAtTheReachTowardsItAndATargetOnThePupilMovesNothing) {
    auto* eyes = MakeEyes({{-1, 0, 0}, {1, 0, 0}}, {2, 1, 0});
    eyes->radius = 0.5f;
    eyes->speed = 2;
    EXPECT_NEAR(eyes->CenterPoint().x, 2, 1e-5f);  // the mean of the pupils, in the world
    EXPECT_NEAR(eyes->CenterPoint().y, 1, 1e-5f);
    const engine::Vec3 target{2, 6, 0};  // far above the eyes
    for (int frame = 0; frame < 120; ++frame) {
        eyes->LookAtTarget(target, 1.0f / 60);
        for (size_t i = 0; i < 2; ++i)
            ASSERT_LE(Distance(eyes->pupils[i]->LocalPosition(), eyes->origins[i]), eyes->radius + 1e-4f);
    }
    for (size_t i = 0; i < 2; ++i) {
        const engine::Vec3 offset = eyes->pupils[i]->LocalPosition() - eyes->origins[i];
        EXPECT_NEAR(offset.Magnitude(), 0.5f, 1e-3f) << "pupil " << i;
        EXPECT_GT(offset.y, 0.45f) << "pupil " << i << " looks up";
    }

    // Within the square root of 0.1 of the pupil there is no direction to look in.
    const engine::Vec3 before = eyes->pupils[0]->LocalPosition();
    eyes->LookAtTarget(eyes->pupils[0]->Position() + engine::Vec3{0.2f, 0.2f, 0}, 0.5f);
    EXPECT_EQ(eyes->pupils[0]->LocalPosition(), before);
    // A missing target leaves the pupils where they are.
    eyes->LookAtTarget(static_cast<const engine::Transform*>(nullptr), 0.5f);
    EXPECT_EQ(eyes->pupils[0]->LocalPosition(), before);
}

TEST_F(EyesTest, DizzyPupilsCircleHalfATurnApartWithinTheirReach) {
    auto* eyes = MakeEyes({{-1, 0, 0}, {1, 0, 0}});
    eyes->radius = 0.3f;
    eyes->speed = 10;
    float closest = 1e9f;
    for (int frame = 0; frame < 240; ++frame) {
        eng->RunFrame();
        eyes->Dizziness(1.0f / 60);
        const engine::Vec3 a = eyes->pupils[0]->LocalPosition() - eyes->origins[0];
        const engine::Vec3 b = eyes->pupils[1]->LocalPosition() - eyes->origins[1];
        ASSERT_LE(a.Magnitude(), 0.3f + 1e-3f);
        // Opposite sides of their circles once they have caught up.
        if (frame > 30) closest = std::min(closest, (a + b).Magnitude());
    }
    EXPECT_LT(closest, 0.05f);
}

TEST_F(EyesTest, EyesStayOpenForTheirRateAndCloseForAFifthOfASecond) {
    auto* eyes = MakeEyes({{0, 0, 0}});
    constexpr float DT = 1.0f / 60;
    std::vector<float> openSpells, closedSpells;
    EyeState state = eyes->state;
    float spell = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        eyes->Blink(DT);
        spell += DT;
        if (eyes->state == state) continue;
        (state == EyeState::Open ? openSpells : closedSpells).push_back(spell);
        state = eyes->state;
        spell = 0;
        // The lids cover the pupils exactly while closed.
        ASSERT_EQ(eyes->lids->ActiveSelf(), state == EyeState::Closed);
        ASSERT_EQ(eyes->pupils[0]->GetGameObject()->ActiveSelf(), state == EyeState::Open);
    }
    ASSERT_GT(closedSpells.size(), 20u);
    for (float s : closedSpells) EXPECT_NEAR(s, 0.2f, 2 * DT);
    for (float s : openSpells) {
        EXPECT_GE(s, 0.25f - DT);
        EXPECT_LE(s, 5 + 2 * DT);
    }
}

TEST_F(EyesTest, EyesWithoutPupilsKeepTheirCentreAndStillBlink) {
    auto* eyes = MakeEyes({}, {3, 3, 0});
    EXPECT_EQ(eyes->CenterPoint(), (engine::Vec3{0, 0, 0}));
    eyes->LookAtTarget(engine::Vec3{5, 5, 0}, 0.1f);
    eyes->Dizziness(0.1f);
    eyes->LookStraight();
    for (int frame = 0; frame < 60 * 6 && eyes->state == EyeState::Open; ++frame) eyes->Blink(1.0f / 60);
    EXPECT_EQ(eyes->state, EyeState::Closed);
    EXPECT_TRUE(eyes->lids->ActiveSelf());
}

}  // namespace
