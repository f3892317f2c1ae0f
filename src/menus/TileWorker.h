#pragma once
// Runs the painter's tiling search on a thread of its own, so a picture of
// 180 cells never holds up a frame. A newer picture stops the search of an
// older one at once; only the answer for the newest picture is handed back.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/Worker.h"
#include "generation/TileSearch.h"

namespace menus {

class TileWorker {
public:
    struct Answer {
        int version = 0;  // the version asked with
        tessera::generation::TileAnswer answer;
    };

    TileWorker() = default;
    ~TileWorker();
    TileWorker(const TileWorker&) = delete;
    TileWorker& operator=(const TileWorker&) = delete;

    // Asks about these cells; stops whatever older search is running.
    void Ask(const tessera::generation::BoardCells& cells, int version);
    // Stops whatever search runs; nothing is handed back until the next Ask.
    void Cancel();
    // The answer for the newest version asked, once, when it is there.
    std::optional<Answer> Take();
    // Waits for the newest answer (tests and benchmarks).
    Answer Wait();

private:
    // Stops the search in flight; the caller holds the lock.
    void StopCurrent();

    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Answer> done;
    int newest = -1;
    std::shared_ptr<std::atomic<bool>> stopCurrent;  // the stop flag of the newest search
    engine::Worker worker;  // last member: joined before the rest goes
};

}  // namespace menus
