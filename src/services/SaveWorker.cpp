/*
 * Queues save jobs under a lock and has the worker thread run them from the front, with one posted
 * RunNext for each queued job.
 */
#include "services/SaveWorker.h"

#include <algorithm>

namespace tessera::services {

SaveWorker::SaveWorker() = default;

SaveWorker::~SaveWorker() {
    thread.WaitIdle();  // quitting keeps every save asked; only then the thread stops
}

void SaveWorker::Submit(std::string key, std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        // A job with an empty key never replaces another.
        const auto waiting = key.empty() ? queue.end()
                                         : std::find_if(queue.begin(), queue.end(),
                                                        [&](const Job& queued) { return queued.key == key; });
        if (waiting != queue.end()) {
            waiting->run = std::move(job);  // its turn is already posted
            return;
        }
        queue.push_back({std::move(key), std::move(job)});
    }
    thread.Post([this] { RunNext(); });
}

void SaveWorker::Wait() { thread.WaitIdle(); }

uint64_t SaveWorker::Done() const {
    std::lock_guard lock(mutex);
    return done;
}

void SaveWorker::RunNext() {
    Job job;
    {
        std::lock_guard lock(mutex);
        if (queue.empty()) return;
        job = std::move(queue.front());
        queue.pop_front();
    }
    // Run without the lock, so Submit need not wait for the disk. The job has already left the
    // queue, so a new one with its key is queued behind it instead of replacing it.
    job.run();
    std::lock_guard lock(mutex);
    ++done;
}

}  // namespace tessera::services
