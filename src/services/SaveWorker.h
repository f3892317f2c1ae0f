#pragma once
// Saves run on a thread of their own, in the order they were asked, so a slow
// disk (an SD card's 30 ms per sync) never holds up a frame. A save asked
// while an older one of the same key still waits its turn takes its place:
// each is a whole snapshot, so only the newest needs writing. The one already
// being written always finishes. Destruction waits for everything asked.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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
    void Run();

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> queue;
    bool busy = false;
    bool stopping = false;
    uint64_t done = 0;
    std::thread thread;
};

}  // namespace tessera::services
