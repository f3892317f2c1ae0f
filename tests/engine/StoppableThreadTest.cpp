#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/StoppableThread.h"

namespace {

using Clock = std::chrono::steady_clock;

// A sleeper that would hold for a minute: stopping must cut it short, however
// the stop comes (asked, replaced, destroyed).
TEST(StoppableThread, EveryWayOfStoppingWakesALongSleepAndJoins) {
    enum class Stop { Request, Replace, Destroy };
    for (Stop how : {Stop::Request, Stop::Replace, Stop::Destroy}) {
        std::atomic<bool> woke{false};
        const auto start = Clock::now();
        {
            engine::StoppableThread thread([&](engine::StopToken stop) {
                stop.SleepFor(60);
                woke = stop.StopRequested();
            });
            if (how == Stop::Request) thread.StopAndJoin();
            if (how == Stop::Replace) thread = engine::StoppableThread([] {});
            if (how == Stop::Request || how == Stop::Replace) {
                EXPECT_TRUE(woke) << static_cast<int>(how);
            }
        }
        EXPECT_TRUE(woke) << static_cast<int>(how);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << static_cast<int>(how);
    }
}

TEST(StoppableThread, UnstoppedSleepLastsItsTimeAndABodyWithoutTokenRuns) {
    std::atomic<bool> slept{false};
    std::atomic<bool> ran{false};
    const auto start = Clock::now();
    {
        engine::StoppableThread sleeper([&](engine::StopToken stop) {
            stop.SleepFor(0.05);
            slept = !stop.StopRequested();
        });
        engine::StoppableThread plain([&] { ran = true; });
        // The sleeper is left to end on its own before the scope closes.
        while (!slept && Clock::now() - start < std::chrono::seconds(10)) std::this_thread::yield();
    }
    EXPECT_TRUE(slept);
    EXPECT_TRUE(ran);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(50));
    // An empty token never asks to stop and still sleeps.
    EXPECT_FALSE(engine::StopToken().StopRequested());
}

}  // namespace
