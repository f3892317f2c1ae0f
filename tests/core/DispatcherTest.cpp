/*
 * Drives a real engine on the headless platform and checks which components get per-frame calls,
 * and in what order. The component types append their tag to one shared log, which the fixture
 * empties before each test, and the tests compare that log after running a few frames. A component
 * is tied to the dispatcher that exists when it is made, so tests call MakeDispatcher before Make
 * unless they are checking the opposite order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FrameDispatcher.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessPlatform.h"

using core::BaseComponent;
using core::FrameDispatcher;
using namespace engine;

namespace {

std::vector<std::string> calls;

struct Quiet : BaseComponent {};  // no per-frame work: never in the loop
struct Ticker : BaseComponent {
    std::string tag = "t";
    void OnUpdate() override { calls.push_back(tag); }
};
struct Late : BaseComponent {
    void OnLateUpdate() override { calls.push_back("late"); }
};
struct FromTicker : Ticker {};  // the override comes from the class between
struct WithOwnAwake : Ticker {
    bool awoken = false;
    void Awake() override {
        BaseComponent::Awake();
        awoken = true;
    }
};

class Dispatcher : public ::testing::Test {
protected:
    Dispatcher() : eng(std::make_unique<HeadlessPlatform>()) { calls.clear(); }
    FrameDispatcher* MakeDispatcher() { return GameObject::Create("dispatcher")->AddComponent<FrameDispatcher>(); }
    template <class T>
    T* Make(std::string tag = "t") {
        auto* c = GameObject::Create(tag)->AddComponent<T>();
        // Quiet and Late have no tag member, so this must stay a compile-time branch. Setting the
        // tag after AddComponent is early enough because OnUpdate reads it when a frame runs.
        if constexpr (std::is_base_of_v<Ticker, T>) c->tag = tag;
        return c;
    }
    Engine eng;
};

TEST_F(Dispatcher, OnlyClassesThatOverrideASlotAreRegistered) {
    auto* d = MakeDispatcher();
    Make<Quiet>();
    Make<Ticker>("a");
    Make<FromTicker>("b");
    Make<WithOwnAwake>("c");
    Make<Late>();
    EXPECT_EQ(d->RegularUpdateArrayCount(), 3);
    EXPECT_EQ(d->LateUpdateArrayCount(), 1);
    eng.RunFrames(2);
    // Within a frame the regular updates run in creation order and the late ones follow, giving
    // four entries a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "late", "a", "b", "c", "late"}));
}

TEST_F(Dispatcher, AComponentMadeWithoutADispatcherIsNeverDispatched) {
    Make<Ticker>("early");
    MakeDispatcher();
    Make<Ticker>("later");
    eng.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"later", "later"}));
}

TEST_F(Dispatcher, DestroyedDisabledAndInactiveComponentsAreSkipped) {
    MakeDispatcher();
    auto* gone = Make<Ticker>("gone");
    auto* off = Make<Ticker>("off");
    auto* hidden = Make<Ticker>("hidden");
    Make<Ticker>("on");
    // One frame with all four live, so the checks below cover components that were already being
    // dispatched, not ones that never started.
    eng.RunFrame();
    calls.clear();
    Destroy(gone);
    off->SetEnabled(false);
    hidden->GetGameObject()->SetActive(false);
    eng.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "on"}));
    off->SetEnabled(true);
    calls.clear();
    eng.RunFrame();
    // The re-enabled component returns ahead of "on", so it kept its place in the order; "hidden"
    // is still inactive.
    EXPECT_EQ(calls, (std::vector<std::string>{"off", "on"}));
}

TEST_F(Dispatcher, TheLastDispatcherIsTheInstanceAndADestroyedOneCountsAsNone) {
    auto* first = MakeDispatcher();
    auto* second = MakeDispatcher();
    EXPECT_EQ(FrameDispatcher::Instance(), second);
    Make<Ticker>("x");
    EXPECT_EQ(first->RegularUpdateArrayCount(), 0);
    EXPECT_EQ(second->RegularUpdateArrayCount(), 1);
    Destroy(second);
    eng.RunFrame();
    EXPECT_EQ(FrameDispatcher::Instance(), nullptr);
    Make<Ticker>("y");
    // A new component does not fall back to the older dispatcher, even though that one is still
    // alive.
    EXPECT_EQ(first->RegularUpdateArrayCount(), 0);
}

struct TweenWatcher : BaseComponent {
    float* value = nullptr;
    std::vector<float> seen;
    void OnUpdate() override { seen.push_back(*value); }
};

TEST_F(Dispatcher, TweensAdvanceBeforeTheComponentsOfTheFrame) {
    MakeDispatcher();
    float value = 0;
    Tweens::Value(nullptr, 0, 1, 0.5f, [&](float v) { value = v; });
    auto* w = GameObject::Create("w")->AddComponent<TweenWatcher>();
    w->value = &value;
    eng.RunFrames(3);
    ASSERT_EQ(w->seen.size(), 3u);
    // One 1/60 s frame moves a 0.5 s tween by 1/30. The first frame adds nothing, so the third
    // shows 2/30; running components first would show 1/30.
    EXPECT_NEAR(w->seen[2], 2 / 30.0f, 1e-4) << "the component sees this frame's tween step";
}

}  // namespace
