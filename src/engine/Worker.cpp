/*
 * Runs posted jobs one at a time, in order, on a thread that sleeps on wake until there is a job
 * or a stop; one mutex guards the queue and the running flag, and idle wakes waiters to check
 * both.
 */
#include "engine/Worker.h"

namespace engine {

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() { Stop(); }

void Worker::Post(Job job) {
    {
        const std::lock_guard lock(mutex);
        if (stopping) return;
        queue.push_back(std::move(job));
    }
    wake.notify_one();
}

void Worker::DropQueued() {
    {
        const std::lock_guard lock(mutex);
        queue.clear();
    }
    idle.notify_all();
}

void Worker::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !running; });
}

void Worker::Stop() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    idle.notify_all();
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        running = true;
        // The job runs unlocked, so it may itself call Post; running keeps WaitIdle from returning
        // meanwhile.
        lock.unlock();
        job();
        lock.lock();
        running = false;
        if (queue.empty()) idle.notify_all();
    }
}

}  // namespace engine
