/*
 * Hands tiling questions to a worker thread and keeps the answer to the newest one. Ask and Cancel
 * raise the running search's stop flag and clear done; the posted job fills done under the mutex,
 * and Take or Wait empties it.
 */
#include "menus/TileWorker.h"

namespace menus {

TileWorker::~TileWorker() {
    {
        const std::lock_guard lock(mutex);
        StopCurrent();
    }
    // Called outside the lock, because a job that is just finishing needs the mutex to end.
    worker.Stop();
}

void TileWorker::StopCurrent() {
    if (stopCurrent) *stopCurrent = true;
    stopCurrent.reset();
}

void TileWorker::Ask(const tessera::generation::BoardCells& cells, int version) {
    auto stop = std::make_shared<std::atomic<bool>>(false);
    {
        const std::lock_guard lock(mutex);
        StopCurrent();
        stopCurrent = stop;
        newest = version;
        done.reset();
    }
    // Searches asked for before this one answer for a picture that is gone.
    worker.DropQueued();
    worker.Post([this, cells, version, stop] {
        tessera::generation::TileAnswer answer = tessera::generation::TileSearch::Check(cells, stop.get());
        const std::lock_guard lock(mutex);
        // The flag is tested too, so a search replaced by an Ask with the same version is still
        // dropped.
        if (version == newest && !*stop) {
            done = Answer{version, std::move(answer)};
            answered.notify_all();
        }
    });
}

void TileWorker::Cancel() {
    {
        const std::lock_guard lock(mutex);
        StopCurrent();
        newest = -1;
        done.reset();
    }
    worker.DropQueued();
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
    // A negative newest ends the wait, so after Cancel an empty Answer with version 0 comes back.
    answered.wait(lock, [this] { return done.has_value() || newest < 0; });
    Answer out = done.value_or(Answer{});
    done.reset();
    return out;
}

}  // namespace menus
