/*
 * Checks the order, dropping and stopping of jobs posted to engine::Worker. The order test records
 * what fifty jobs did and looks at it once the worker is idle. The other two hold the first job at
 * a gate, so that a second one is still queued when the test drops the queue or stops the worker.
 * Then the gate opens, and flags set by the jobs show which of them ran.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Worker.h"

namespace {

// A job that holds the worker until the test lets it go.
struct Gate {
    std::promise<void> entered;
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();

    // The returned job keeps a pointer to this gate, so the gate must outlive its run. It can run
    // once per gate, since a promise throws if its value is set twice.
    engine::Worker::Job Job() {
        return [this] {
            entered.set_value();
            opened.wait();
        };
    }
};

TEST(Worker, RunsJobsInOrderOnOneThreadOfItsOwn) {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    engine::Worker worker;
    for (int i = 0; i < 50; ++i)
        worker.Post([&, i] {
            const std::lock_guard lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    // The checks below read both vectors without the lock, so every job must have finished writing
    // by then.
    worker.WaitIdle();

    ASSERT_EQ(order.size(), 50U);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (const auto& id : threads) {
        EXPECT_EQ(id, threads.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(Worker, DroppingForgetsWaitingJobsButNotTheRunningOne) {
    Gate gate;
    bool ranAfter = false;
    bool ranDropped = false;
    bool runningFinished = false;
    engine::Worker worker;
    worker.Post([&] {
        gate.Job()();
        runningFinished = true;
    });
    worker.Post([&] { ranDropped = true; });
    // Without this wait the first job might still be queued, and be dropped along with the second.
    gate.entered.get_future().wait();
    worker.DropQueued();
    worker.Post([&] { ranAfter = true; });
    gate.open.set_value();
    worker.WaitIdle();

    EXPECT_TRUE(runningFinished);
    EXPECT_FALSE(ranDropped);
    EXPECT_TRUE(ranAfter);
}

TEST(Worker, StopLetsTheRunningJobFinishAndIgnoresTheRest) {
    Gate gate;
    bool runningFinished = false;
    bool queuedRan = false;
    bool postedLaterRan = false;
    engine::Worker worker;
    worker.Post([&] {
        gate.Job()();
        runningFinished = true;
    });
    worker.Post([&] { queuedRan = true; });
    gate.entered.get_future().wait();

    // The gate opens only once the stop has begun, so the queued job cannot
    // slip in between.
    std::thread opener([&] {
        while (!worker.StopRequested()) std::this_thread::yield();
        gate.open.set_value();
    });
    worker.Stop();
    opener.join();
    worker.Post([&] { postedLaterRan = true; });
    worker.WaitIdle();  // returns at once: nothing will run
    worker.Stop();      // a second stop is harmless

    EXPECT_TRUE(runningFinished);
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(postedLaterRan);
}

}  // namespace
