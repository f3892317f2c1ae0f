#include "services/SaveWorker.h"

#include <algorithm>

namespace tessera::services {

SaveWorker::SaveWorker() : thread([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();  // after the queue is empty: quitting keeps every save asked
}

void SaveWorker::Submit(std::string key, std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        const auto waiting = key.empty() ? queue.end()
                                         : std::find_if(queue.begin(), queue.end(),
                                                        [&](const Job& queued) { return queued.key == key; });
        if (waiting != queue.end()) {
            waiting->run = std::move(job);
        } else {
            queue.push_back({std::move(key), std::move(job)});
        }
    }
    wake.notify_one();
}

void SaveWorker::Wait() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !busy; });
}

uint64_t SaveWorker::Done() const {
    std::lock_guard lock(mutex);
    return done;
}

void SaveWorker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        job.run();
        lock.lock();
        busy = false;
        ++done;
        if (queue.empty()) idle.notify_all();
    }
}

}  // namespace tessera::services
