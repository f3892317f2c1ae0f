/*
 * Stopping is cooperative: a thread object and its body's token share one flag, a stop sets it and
 * cuts sleeps short, and joining waits for the body to return.
 */
#include "engine/StoppableThread.h"

#include <chrono>

namespace engine {

bool StopToken::StopRequested() const {
    if (!state) return false;
    std::lock_guard lock(state->mutex);
    return state->stop;
}

void StopToken::SleepFor(double seconds) const {
    if (!state) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return;
    }
    std::unique_lock lock(state->mutex);
    state->wake.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return state->stop; });
}

StoppableThread& StoppableThread::operator=(StoppableThread&& other) noexcept {
    if (this != &other) {
        // Must come before the moves: assigning to a std::thread that is still joinable terminates
        // the program.
        StopAndJoin();
        state = std::move(other.state);
        thread = std::move(other.thread);
    }
    return *this;
}

void StoppableThread::RequestStop() {
    if (!state) return;
    {
        std::lock_guard lock(state->mutex);
        // Set under the mutex, or a sleeper between testing the flag and waiting would miss the
        // wake.
        state->stop = true;
    }
    state->wake.notify_all();
}

void StoppableThread::StopAndJoin() {
    RequestStop();
    if (thread.joinable()) thread.join();
}

}  // namespace engine
