/*
 * Runs tweens of position, scale, rotation, alpha and plain values through the engine and compares
 * what the objects hold afterwards. The fixture tests start their tweens first, let eng step game
 * time at 60 frames a second, then read the results. Callbacks write into locals captured by
 * reference, which is how a test learns that a tween started, updated or completed.
 */
#include "EngineFixture.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

using Tweening = EngineTest;

TEST(Ease, EveryCurveStartsAtZeroAndEndsOnOne) {
    for (Ease e : {Ease::Linear, Ease::ExpoInOut, Ease::Spring}) {
        EXPECT_EQ(Evaluate(e, 0), 0);
        EXPECT_EQ(Evaluate(e, 1), 1);
    }
    float peak = 0;
    // Spring has to pass 1.1 somewhere between its exact ends, so a value in flight may lie beyond
    // its target.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::Spring, i / 100.0f));
    EXPECT_GT(peak, 1.1f) << "the spring overshoots";
}

TEST_F(Tweening, EachKindEndsExactlyOnItsTarget) {
    auto* g = GameObject::Create("g");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    const float odd = 0.37f;  // not a whole number of frames
    for (Ease e : {Ease::Linear, Ease::ExpoInOut, Ease::Spring}) {
        g->GetTransform().SetLocalPosition({});
        Tweens::Move(g, {3.3f, -1.7f, 0}, odd).SetEase(e);
        Tweens::Scale(g, {0.8f, 0.8f, 1}, odd).SetEase(e);
        Tweens::Rotate(g, 270, odd).SetEase(e);
        Tweens::Alpha(sprite, 0.25f, odd).SetEase(e);
        float value = 0;
        Tweens::Value(g, 1, 7.5f, odd, [&](float v) { value = v; }).SetEase(e);
        // 0.37 s is 22.2 frames, so the last step falls past the end, and the extra 0.05 s leaves
        // three frames for it. The exact comparisons below hold only if that step lands on the
        // target itself.
        eng->RunSeconds(odd + 0.05f);
        EXPECT_EQ(g->GetTransform().Position(), (Vec3{3.3f, -1.7f, 0}));
        EXPECT_EQ(g->GetTransform().LocalScale(), (Vec3{0.8f, 0.8f, 1}));
        EXPECT_EQ(g->GetTransform().LocalRotation(), 270);
        EXPECT_EQ(sprite->color.a, 0.25f);
        EXPECT_EQ(value, 7.5f);
        // Without this reset the next curve would start on its target and pass with nothing
        // moving. Position is reset at the top of the loop.
        g->GetTransform().SetLocalScale({1, 1, 1});
        g->GetTransform().SetLocalRotation(0);
        sprite->color.a = 1;
    }
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Tweening, RotationTakesTheShorterWay) {
    auto* g = GameObject::Create("g");
    float lowest = 0;
    Tweens::Rotate(g, 270, 0.2f).OnUpdate([&](float) { lowest = std::min(lowest, g->GetTransform().LocalRotation()); });
    eng->RunSeconds(0.3f);
    EXPECT_LT(lowest, -45) << "0 -> 270 goes a quarter turn clockwise";
    EXPECT_GT(lowest, -90.001f);
    EXPECT_EQ(g->GetTransform().LocalRotation(), 270);
}

TEST_F(Tweening, PingPongReturnsToTheStartAndCallsBackOnce) {
    auto* g = GameObject::Create("g");
    std::vector<std::string> calls;
    float smallest = 1;
    // Each leg takes 0.15 s, or 9 frames, so both take 18 and completion comes at frame 1 + 18 =
    // 19.
    Tweens::Scale(g, {0.8f, 0.8f, 1}, 0.15f)
        .SetPingPong()
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&](float) { smallest = std::min(smallest, g->GetTransform().LocalScale().x); })
        .OnComplete([&] { calls.push_back("complete@" + std::to_string(eng->FrameCount())); });
    eng->RunFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete@19"}));  // 0.3 s from frame 1
    EXPECT_EQ(smallest, 0.8f);
    EXPECT_EQ(g->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(Tweening, DelayedCallsAndDelaysUseGameTime) {
    int fired = 0;
    uint64_t startedAt = 0;
    Tweens::DelayedCall(0.5f, [&] { ++fired; });
    auto* g = GameObject::Create("g");
    Tweens::Move(g, {1, 0, 0}, 0.1f).SetDelay(0.25f).OnStart([&] { startedAt = eng->FrameCount(); });
    fake->Suspend();
    eng->RunFrames(60);  // suspended: game time stands still
    EXPECT_EQ(fired, 0);
    fake->ResumeApp();
    // 0.5 s is 30 frames of game time: 29 are too few and 31 are enough. FrameCount also counts
    // the 60 suspended frames, so the 0.25 s delay ends at 60 + 15.
    eng->RunFrames(29);
    EXPECT_EQ(fired, 0);
    eng->RunFrames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(startedAt, 60u + 15u);
}

TEST_F(Tweening, ADestroyedTargetStopsSilentlyAndCancelSkipsCompletion) {
    bool completed = false;
    auto* g = GameObject::Create("g");
    Tweens::Move(g, {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    eng->RunFrames(2);
    Destroy(g);
    eng->RunFrames(40);
    EXPECT_FALSE(completed);

    auto* h = GameObject::Create("h");
    Tweens::Move(h, {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    // This tween has no target object, so cancelling those of h must leave it running.
    Tween other = Tweens::Value(nullptr, 0, 1, 0.5f, [](float) {});
    Tweens::Cancel(h);
    EXPECT_FALSE(Tweens::IsTweening(h));
    EXPECT_TRUE(other.IsRunning());
    eng->RunFrames(40);
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, TheSchedulerAdvancesAtMostOncePerFrame) {
    float value = 0;
    Tweens::Value(nullptr, 0, 1, 1, [&](float v) { value = v; });
    eng->RunFrames(2);  // the first frame has no elapsed time
    const float afterOne = value;
    // Further calls within the same frame must not add its 1/60 s again.
    Tweens::Advance();
    Tweens::Advance();
    EXPECT_EQ(value, afterOne);
    EXPECT_NEAR(afterOne, 1 / 60.0f, 1e-4);
}

}  // namespace
