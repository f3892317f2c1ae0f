// The pooled effects on the headless platform: the pool's reuse and its
// refusals, a tapped balloon's burst, a bubble's two ways to go, the square
// spawner's cap, and the celebration settling to a pool that stops growing.
#include <gtest/gtest.h>

#include <memory>

#include "core/Constants.h"
#include "core/FrameDispatcher.h"
#include "core/PlayerPreferences.h"
#include "effects/Balloon.h"
#include "effects/Bubble.h"
#include "effects/CelebrationSpawner.h"
#include "effects/EffectTemplates.h"
#include "effects/ObjectPooler.h"
#include "effects/Square.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "core/AudioManager.h"

namespace {

using C = core::Constants;

// Each test gets its own engine, camera, audio and pool, so counts start from nothing. Effects
// move only when a test runs frames.
class PooledEffectsTest : public ::testing::Test {
protected:
    PooledEffectsTest() {
        auto platform = std::make_unique<engine::HeadlessPlatform>();
        // The engine takes ownership of the platform below; this plain pointer stays for asking
        // about played sounds and is good only while the engine lives.
        fake = platform.get();
        eng = std::make_unique<engine::Engine>(std::move(platform));
        // A fixed seed makes the random choices the same in every run.
        engine::Random::Seed(12345);
        engine::GameObject::Create("Dispatcher")->AddComponent<core::FrameDispatcher>();
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();  // a 19.2 x 10.8 view
        engine::GameObject::Create("Audio")->AddComponent<core::AudioManager>();
        effects::RegisterEffectTemplates();
        pool = effects::AddObjectPooler();
    }

    // Takes an object from the pool, lets it set itself up in OnSpawned and only then switches it
    // on. The result is null when the pool refuses and also when the object is of another type,
    // since the cast fails for both.
    template <class T>
    T* SpawnActive(int id, engine::Vec3 at) {
        auto* object = dynamic_cast<T*>(pool->Spawn(id, at, 0));
        if (!object) return nullptr;
        object->OnSpawned();
        object->GetGameObject()->SetActive(true);
        return object;
    }
    void RunSeconds(float s) {
        const float until = engine::Time::Now() + s;
        // The large limit leaves the condition to end the wait. The small slack keeps rounding in
        // the summed frame times from costing one frame more.
        eng->UpdateUntil(1000000, [until] { return engine::Time::Now() >= until - 1e-4f; });
    }
    static bool Active(const engine::Component* c) { return c->GetGameObject()->ActiveInHierarchy(); }

    engine::HeadlessPlatform* fake = nullptr;
    std::unique_ptr<engine::Engine> eng;
    effects::ObjectPooler* pool = nullptr;
};

TEST_F(PooledEffectsTest, AFreedBalloonIsReusedByTheNextSpawnWithFreshParameters) {
    pool->AddTemplate({C::Balloon, "VFX/Balloon"});
    auto* first = SpawnActive<effects::Balloon>(C::Balloon, {0, -1, 0});
    ASSERT_NE(first, nullptr);
    auto* second = SpawnActive<effects::Balloon>(C::Balloon, {3, -1, 0});
    EXPECT_NE(first, second) << "none was free: a new one is made";
    EXPECT_GT(second->SortingOrder(), first->SortingOrder()) << "later balloons float over earlier ones";
    eng->RunFrame();
    // Floats out of the top of the view: free again.
    first->GetTransform().SetPosition({0, 30, 0});
    // Leaving the view is noticed while a frame runs, not when the position is set.
    eng->RunFrame();
    ASSERT_FALSE(Active(first));
    // Moves the clock on, so that the start time checked below cannot be the one from the first
    // spawn.
    RunSeconds(1);
    // The view is 10.8 high, so its lower edge lies at -5.4 and this balloon starts beneath it.
    auto* again = SpawnActive<effects::Balloon>(C::Balloon, {-4, -8, 0});
    EXPECT_EQ(again, first);
    // Three spawns, two objects: the third made nothing new.
    EXPECT_EQ(pool->PooledCount(C::Balloon), 2);
    EXPECT_EQ(again->GetTransform().Position(), (engine::Vec3{-4, -8, 0}));
    EXPECT_EQ(again->GetTransform().Rotation(), 0);
    EXPECT_FLOAT_EQ(again->startTime, engine::Time::Now());
    EXPECT_EQ(again->currentAngle, 90);
    // Starting under the view is not leaving it.
    eng->RunFrame();
    EXPECT_TRUE(Active(again));
}

TEST_F(PooledEffectsTest, ThePoolRefusesAnUnknownIdClearlyAndKeepsOneTemplatePerId) {
    EXPECT_EQ(pool->Spawn(7, {}, 0), nullptr);
    // The refusal is a null result plus a message that names the id; for a template that cannot be
    // made, the message names its path instead.
    EXPECT_NE(pool->LastError().find("pool id 7"), std::string::npos) << pool->LastError();
    pool->AddTemplate({C::Bubble, "VFX/Bubble"});
    pool->AddTemplate({C::Bubble, "VFX/Balloon"});  // the same id again
    EXPECT_EQ(pool->templates.size(), 1u);
    EXPECT_EQ(pool->poolDictionary.size(), 1u);
    // The first path given for an id stays, and the spawn below confirms it by yielding a bubble.
    EXPECT_EQ(pool->GetTemplate(C::Bubble)->path, "VFX/Bubble");
    EXPECT_NE(dynamic_cast<effects::Bubble*>(pool->Spawn(C::Bubble, {}, 0)), nullptr);
    // A registered template that cannot be made is refused too.
    pool->AddTemplate({C::Square, "VFX/NoSuchThing"});
    EXPECT_EQ(pool->Spawn(C::Square, {}, 0), nullptr);
    EXPECT_NE(pool->LastError().find("VFX/NoSuchThing"), std::string::npos);
}

TEST_F(PooledEffectsTest, ATappedBalloonBurstsInItsColourScaleAndOrderOnceAndIsFreedAtOnce) {
    pool->AddTemplate({C::Balloon, "VFX/Balloon"});
    pool->AddTemplate({C::BalloonBurst, "VFX/BalloonBurst"});
    auto* balloon = SpawnActive<effects::Balloon>(C::Balloon, {1, 0, 0});
    eng->RunFrame();
    // Colour and scale are noted before the tap, to compare with the burst after the balloon is
    // gone.
    const int colour = balloon->ix;
    const engine::Vec3 scale = balloon->GetTransform().LocalScale();
    fake->ClearPlayedSounds();
    balloon->OnSelect(0, balloon->GetTransform().Position());
    // No frame has run since the tap, so the balloon must go within OnSelect itself.
    EXPECT_FALSE(Active(balloon));
    EXPECT_TRUE(fake->WasPlayed("sounds/balloon_pop.wav"));
    ASSERT_EQ(pool->PooledCount(C::BalloonBurst), 1);
    auto* burst = dynamic_cast<effects::BalloonBurst*>(pool->poolDictionary[C::BalloonBurst][0].Get());
    ASSERT_TRUE(burst && Active(burst));
    EXPECT_EQ(burst->ix, colour);
    EXPECT_EQ(burst->spriteRenderer->sortingOrder, balloon->SortingOrder());
    EXPECT_EQ(burst->GetTransform().LocalScale(), scale);
    // Four frames of its colour's row at 12 a second, growing, gone after 0.3 s.
    std::vector<int> frames;
    float lastScale = scale.x;
    // The count of 100 ends the loop if the burst never frees itself.
    while (Active(burst) && frames.size() < 100) {
        eng->RunFrame();
        frames.push_back(burst->Frame());
        // The sheet holds four pictures per colour, one row after another: colour 2 at frame 3 is
        // picture 11.
        EXPECT_EQ(burst->spriteRenderer->image.svgText,
                  burst->spriteSheet[static_cast<size_t>(colour * 4 + burst->Frame())].svgText);
        EXPECT_GE(burst->GetTransform().LocalScale().x, lastScale);
        lastScale = burst->GetTransform().LocalScale().x;
    }
    // 0.3 s is 18 frames at 60 a second, and two either way are allowed. At 12 pictures a second
    // the fourth begins at 0.25 s, so it is the last one seen.
    EXPECT_NEAR(static_cast<float>(frames.size()) / 60, 0.3f, 2.0f / 60);
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames.back(), 3);
    // A second tap on the balloon that is already gone does nothing.
    fake->ClearPlayedSounds();
    balloon->OnSelect(0, {});
    EXPECT_FALSE(fake->WasPlayed("sounds/balloon_pop.wav"));
    // The spent burst is free, so a second burst would wake this same object and leave the count
    // at 1. Its being inactive is what shows that none was made.
    EXPECT_FALSE(Active(burst));
    EXPECT_EQ(pool->PooledCount(C::BalloonBurst), 1);
}

TEST_F(PooledEffectsTest, ABubbleBurstsWithSoundAtTheEndOfItsLifeButLeavesTheViewSilently) {
    pool->AddTemplate({C::Bubble, "VFX/Bubble"});
    pool->AddTemplate({C::BubbleBurst, "VFX/BubbleBurst"});
    auto* ageing = SpawnActive<effects::Bubble>(C::Bubble, {0, 0, 0});
    // Standing still, the bubble cannot leave the view, so only its age can end it.
    ageing->verticalSpeed = 0;
    ageing->lifeTime = 0.5f;
    fake->ClearPlayedSounds();
    RunSeconds(0.6f);
    EXPECT_FALSE(Active(ageing));
    EXPECT_TRUE(fake->WasPlayed("sounds/bubble_pop.wav"));
    ASSERT_EQ(pool->PooledCount(C::BubbleBurst), 1);
    auto* splash = pool->poolDictionary[C::BubbleBurst][0].Get();
    EXPECT_TRUE(Active(splash));
    RunSeconds(1);
    EXPECT_FALSE(Active(splash)) << "the splash frees itself when its frames are done";

    auto* drifting = SpawnActive<effects::Bubble>(C::Bubble, {0, 0, 0});
    EXPECT_EQ(drifting, ageing) << "the free bubble is taken again";
    // Ten seconds rule out age, so leaving the view is the only way this bubble can go.
    drifting->lifeTime = 10;
    eng->RunFrame();
    fake->ClearPlayedSounds();
    drifting->GetTransform().SetPosition({0, 40, 0});
    eng->RunFrame();
    EXPECT_FALSE(Active(drifting));
    EXPECT_FALSE(fake->WasPlayed("sounds/bubble_pop.wav"));
    // A burst would have taken the free splash again, so a splash still off means there was none.
    EXPECT_FALSE(Active(splash));
}

TEST_F(PooledEffectsTest, TheSquareSpawnerKeepsAtMostTwentyAndALeavingSquareMakesRoom) {
    // Squares that never move: none leaves the view on its own.
    engine::Templates::Register("Test/StillSquare", [](engine::GameObject* parent) {
        engine::GameObject* root = engine::Templates::Instantiate(effects::SQUARE_TEMPLATE, parent);
        auto* square = root->GetComponent<effects::Square>();
        // Equal ends of the range leave no speed but zero to be drawn.
        square->data.moveSpeedMin = square->data.moveSpeedMax = 0;
        return root;
    });
    effects::SquareSpawner* spawner = effects::AddSquareSpawner();
    // Must be set before the first frame, in which the spawner makes its first ten.
    spawner->squareTemplate = "Test/StillSquare";
    eng->RunFrame();
    EXPECT_EQ(spawner->count, 10) << "ten at once inside the view";
    // Long enough to go past the cap if there were none: the next check wants exactly twenty.
    RunSeconds(10);
    EXPECT_EQ(spawner->count, 20);
    EXPECT_EQ(pool->PooledCount(C::Square), 20);
    // One of the first ten floats out of the top: the next spawn reuses it.
    effects::PooledObject* leaving = nullptr;
    // Above -5 is inside the view, whose lower edge is at -5.4, so this picks one of those placed
    // there at the start. The last match is kept.
    for (const auto& square : pool->poolDictionary[C::Square])
        if (square->GetTransform().Position().y > -5) leaving = square.Get();
    ASSERT_NE(leaving, nullptr);
    leaving->GetTransform().SetPosition({0, 30, 0});
    eng->RunFrame();
    EXPECT_EQ(spawner->count, 19);
    RunSeconds(1);
    // The count is back at twenty while the pool has not grown, so the place was filled by the
    // square that left; its being active again confirms it.
    EXPECT_EQ(spawner->count, 20);
    EXPECT_EQ(pool->PooledCount(C::Square), 20);
    EXPECT_TRUE(Active(leaving));
}

// Less motion: nothing drifts behind the screen, balloons rise straight up
// without turning, and a tap still pops them.
TEST_F(PooledEffectsTest, WithLessMotionNoSquaresDriftAndBalloonsRiseStraightAndStillPop) {
    // Set before the spawner and the balloons are made, so that they have it from their start.
    engine::Prefs::Override(core::PlayerPreferences::LESS_MOTION, 1);
    effects::SquareSpawner* spawner = effects::AddSquareSpawner();
    pool->AddTemplate({C::Balloon, "VFX/Balloon"});
    pool->AddTemplate({C::BalloonBurst, "VFX/BalloonBurst"});
    std::vector<effects::Balloon*> balloons;
    for (int i = 0; i < 8; ++i) balloons.push_back(SpawnActive<effects::Balloon>(C::Balloon, {float(i) - 4, -4, 0}));
    std::vector<engine::Vec3> starts;
    for (auto* b : balloons) starts.push_back(b->GetTransform().Position());
    RunSeconds(0.5f);
    // Without the setting ten squares appear in the first frame, so after half a second none means
    // held back, not late.
    EXPECT_EQ(spawner->count, 0);
    EXPECT_EQ(pool->PooledCount(C::Square), 0);
    for (size_t i = 0; i < balloons.size(); ++i) {
        const engine::Vec3 at = balloons[i]->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, starts[i].x) << i;
        EXPECT_GT(at.y, starts[i].y) << i;
        EXPECT_FLOAT_EQ(balloons[i]->GetTransform().Rotation(), 0) << i;
    }
    balloons[0]->OnSelect(0, balloons[0]->GetTransform().Position());
    EXPECT_FALSE(Active(balloons[0]));
    EXPECT_TRUE(fake->WasPlayed("sounds/balloon_pop.wav"));
}

TEST_F(PooledEffectsTest, ACelebrationLetsFiveGoAtOnceThenFiveASecondFromAPoolThatStopsGrowing) {
    auto* spawner = engine::GameObject::Create("Celebration")->AddComponent<effects::BalloonSpawner>();
    // Spawn is a routine that goes on as frames run, so the test waits for loaded before it counts
    // the first five.
    spawner->StartRoutine(spawner->Spawn());
    eng->UpdateUntil(10, [spawner] { return spawner->loaded; });
    ASSERT_TRUE(spawner->loaded);
    EXPECT_EQ(pool->PooledCount(C::Balloon), 5);
    RunSeconds(2);
    // Five at once and five a second for two seconds make 15; one either way allows for where the
    // frames fall.
    EXPECT_NEAR(pool->PooledCount(C::Balloon), 15, 1);
    // Balloons live at most 20 s: after that every spawn takes a freed one.
    RunSeconds(26);
    const int settled = pool->PooledCount(C::Balloon);
    // Some fifty more balloons are let go in this time, and each must come from the pool.
    RunSeconds(10);
    EXPECT_EQ(pool->PooledCount(C::Balloon), settled);
    // With lives of at most 20 s, no more than 20 x 5 balloons from the steady flow are up
    // together; the first five bring the bound to 105.
    EXPECT_LE(settled, 5 * 21);
}

}  // namespace
