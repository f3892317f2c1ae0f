/*
 * Checks when coroutines owned by a component start, resume and end, and that their frames are
 * freed on cancellation. Runner's routines record the frame number of their steps or count their
 * passes, and the tests run frames and compare. FrameGuard's shared counter shows whether a
 * routine's locals were destroyed, even when it was stopped halfway.
 */
#include "EngineFixture.h"
#include "engine/Templates.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Counts live coroutine frames, so a test can see that cancelled ones were freed.
struct FrameGuard {
    // Shared by the tests in this process, so a routine left alive by one would upset the zero
    // checks of the next.
    static inline int alive = 0;
    FrameGuard() { ++alive; }
    ~FrameGuard() { --alive; }
};

struct Runner : Component {
    std::vector<std::string> steps;
    int ticks = 0;

    Routine Waits() {
        steps.push_back("start@" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        steps.push_back("frame@" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds{0.5f};
        steps.push_back("half@" + std::to_string(Time::FrameCount()));
    }
    Routine Child() {
        co_await WaitSeconds{0.1f};
        steps.push_back("child done@" + std::to_string(Time::FrameCount()));
    }
    Routine Parent() {
        co_await Child();
        steps.push_back("parent resumed@" + std::to_string(Time::FrameCount()));
    }
    Routine Forever() {
        // Lives in the coroutine frame: the endless loop never leaves this scope, so only freeing
        // the suspended frame runs the destructor.
        FrameGuard guard;
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine DestroysItself() {
        FrameGuard guard;
        co_await NextFrame{};
        // Destruction is deferred, so the component and its steps are still valid for the next
        // line. The wait after that is never resumed.
        Destroy(GetGameObject());
        steps.push_back("after destroy");  // the rest of this step still runs
        co_await NextFrame{};
        steps.push_back("never");
    }
};

using Routines = EngineTest;

TEST_F(Routines, FirstStepRunsAtOnceAndWaitsReadFrameTime) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Waits());
    EXPECT_EQ(r->steps, std::vector<std::string>{"start@0"});
    eng->RunFrames(40);
    // 60 frames per second: frame 1 resumes the NextFrame; 0.5 s of game time
    // (30 frames) later the second wait ends.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"start@0", "frame@1", "half@31"}));
}

TEST_F(Routines, AWaitingRoutineResumesInTheFrameTheAwaitedOneEnds) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    auto h = r->StartRoutine(r->Parent());
    eng->UpdateUntil(30, [&] { return h.IsDone(); });
    ASSERT_EQ(r->steps.size(), 2u);
    // Compares only the text from '@' on, which is the frame number; the exact frame does not
    // matter, only that both are the same.
    EXPECT_EQ(r->steps[0].substr(r->steps[0].find('@')), r->steps[1].substr(r->steps[1].find('@')));
}

TEST_F(Routines, DestroyingOrDeactivatingTheOwnerCancelsAndFreesThem) {
    for (bool destroy : {true, false}) {
        auto* g = GameObject::Create("r");
        auto* r = g->AddComponent<Runner>();
        auto h = r->StartRoutine(r->Forever());
        eng->RunFrames(3);
        // One pass inside StartRoutine, then one in each of the three frames.
        EXPECT_EQ(r->ticks, 4);
        if (destroy)
            Destroy(g);
        else
            g->SetActive(false);
        // The handle reads as done straight after the call, before another frame has run.
        EXPECT_TRUE(h.IsDone());
        eng->RunFrames(3);
        EXPECT_EQ(FrameGuard::alive, 0);
        if (!destroy) {
            EXPECT_EQ(r->ticks, 4);
            g->SetActive(true);
            eng->RunFrames(2);
            EXPECT_EQ(r->ticks, 4) << "a cancelled routine never comes back";
            Destroy(g);
        }
    }
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
    // The frame below frees the Runner, so a handle is needed to ask about it afterwards; raw
    // serves only before that.
    Handle<Runner> r = GameObject::Create("r")->AddComponent<Runner>();
    Runner* raw = r.Get();
    std::vector<std::string>* steps = &raw->steps;
    // Runs only up to the first wait, so the object destroys itself inside RunFrame, while its own
    // routine is being resumed.
    raw->StartRoutine(raw->DestroysItself());
    eng->RunFrame();
    EXPECT_FALSE(r);
    EXPECT_EQ(FrameGuard::alive, 0);
    (void)steps;
}

struct Loader : Component {
    bool found = false, done = false;
    Routine Load() {
        // Kept in a local because the result is read from it after the wait.
        auto request = Templates::LoadAsync("UI/Thing");
        co_await request;
        found = request.Result();
        done = true;
    }
};

TEST_F(Routines, AnAsyncLoadCompletesAtAFrameBoundary) {
    // Registered before the load is requested, so that found can become true.
    Templates::Register("UI/Thing", [](GameObject* parent) { return GameObject::Create("thing", parent); });
    auto* l = GameObject::Create("l")->AddComponent<Loader>();
    l->StartRoutine(l->Load());
    // StartRoutine has already run Load up to its wait; even a template that is registered does
    // not complete within the call.
    EXPECT_FALSE(l->done);
    eng->RunFrames(2);
    EXPECT_TRUE(l->done);
    EXPECT_TRUE(l->found);
}

}  // namespace
