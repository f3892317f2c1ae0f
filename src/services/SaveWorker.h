#pragma once
// Saves run on a thread of their own, in the order they were asked, so a slow
// disk (an SD card's 30 ms per sync) never holds up a frame. A save asked
// while an older one of the same key still waits its turn takes its place:
// each is a whole snapshot, so only the newest needs writing. The one already
// being written always finishes. Destruction waits for everything asked.
// The thread is the engine's shared Worker; the replacing is kept here.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/Worker.h"

namespace tessera::services {

class SaveWorker {
public:
    SaveWorker();
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    // Runs `job` after every job asked before it; replaces a waiting job of
    // the same non-empty key, keeping its place in the order.
    void Submit(std::string key, std::function<void()> job);
    // Returns once every job asked so far has run.
    void Wait();
    // How many jobs have run (replaced ones are not counted).
    uint64_t Done() const;

private:
    struct Job {
        std::string key;
        std::function<void()> run;
    };
    // Runs the oldest job waiting: one is posted to the thread per job queued.
    void RunNext();

    mutable std::mutex mutex;
    std::deque<Job> queue;
    uint64_t done = 0;
    engine::Worker thread;  // last: stopped before the queue it takes from goes
};

}  // namespace tessera::services
