/*
 * Keeps one thread that sleeps until a question is pending, searches without holding the mutex and
 * stores at most one answer. The mutex guards pending, newest and done, while the atomic stop
 * reaches into a running search.
 */
#include "menus/TileWorker.h"

namespace menus {

// The thread is the last member declared, so the mutex and conditions exist before Run uses them.
TileWorker::TileWorker() : thread([this] { Run(); }) {}

TileWorker::~TileWorker() {
    {
        const std::lock_guard lock(mutex);
        quitting = true;
        stop = true;
    }
    wake.notify_all();
    // Joining under the lock would deadlock, as Run needs the mutex to see quitting.
    thread.join();
}

void TileWorker::Ask(const tessera::generation::BoardCells& cells, int version) {
    {
        const std::lock_guard lock(mutex);
        pending.emplace(cells, version);
        newest = version;
        done.reset();
        stop = true;
    }
    wake.notify_all();
}

void TileWorker::Cancel() {
    {
        const std::lock_guard lock(mutex);
        pending.reset();
        // -1 releases Wait with a default Answer.
        newest = -1;
        done.reset();
        stop = true;
    }
    answered.notify_all();
}

std::optional<TileWorker::Answer> TileWorker::Take() {
    const std::lock_guard lock(mutex);
    std::optional<Answer> out = std::move(done);
    done.reset();
    return out;
}

TileWorker::Answer TileWorker::Wait() {
    std::unique_lock lock(mutex);
    answered.wait(lock, [this] { return done.has_value() || newest < 0; });
    Answer out = done.value_or(Answer{});
    done.reset();
    return out;
}

void TileWorker::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return quitting || pending.has_value(); });
        if (quitting) return;
        auto [cells, version] = std::move(*pending);
        pending.reset();
        // Cleared before unlocking; later, it could erase a newer Ask's stop.
        stop = false;
        lock.unlock();
        tessera::generation::TileAnswer answer = tessera::generation::TileSearch::Check(cells, &stop);
        lock.lock();
        // A stopped search answers for a picture that is gone.
        if (version == newest && !pending) {
            done = Answer{version, std::move(answer)};
            answered.notify_all();
        }
    }
}

}  // namespace menus
