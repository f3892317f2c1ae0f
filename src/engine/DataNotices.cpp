/*
 * Collects notices about data files that could not be read or saved until a caller takes them.
 * KeptAside and SaveFailed print to stderr and store the notice; the Take functions hand it over
 * and leave the store empty. They share one state behind a mutex, so they may be called from
 * different threads. FreeAsideName stands apart from that state and finds an unused name for a
 * file to be set aside.
 */
#include "engine/DataNotices.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine::DataNotices {
namespace {

struct Notices {
    std::mutex mutex;
    std::vector<std::string> keptAside;
    std::optional<std::string> saveFailure;
};

Notices& State() {
    static Notices notices;
    return notices;
}

}  // namespace

void KeptAside(const std::string& what, const std::filesystem::path& from, const std::filesystem::path& to) {
    std::fprintf(stderr, "tessera: %s (\"%s\") could not be read; it is kept as \"%s\"\n", what.c_str(), from.c_str(),
                 to.c_str());
    std::fflush(stderr);
    Notices& state = State();
    std::lock_guard lock(state.mutex);
    state.keptAside.push_back(what + ": " + to.string());
}

void SaveFailed(const std::string& why) {
    Notices& state = State();
    std::lock_guard lock(state.mutex);
    // The first reason stays until TakeSaveFailure or Clear empties it; until then further
    // failures are neither printed nor stored, and afterwards the next one is reported again.
    if (state.saveFailure) return;  // said once
    std::fprintf(stderr, "tessera: cannot be saved: %s\n", why.c_str());
    std::fflush(stderr);
    state.saveFailure = why;
}

std::vector<std::string> TakeKeptAside() {
    Notices& state = State();
    std::lock_guard lock(state.mutex);
    // Taking and emptying happen under one lock, so a notice added by another thread is neither
    // lost nor handed out twice.
    return std::exchange(state.keptAside, {});
}

std::optional<std::string> TakeSaveFailure() {
    Notices& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.saveFailure, std::nullopt);
}

void Clear() {
    Notices& state = State();
    std::lock_guard lock(state.mutex);
    state.keptAside.clear();
    state.saveFailure.reset();
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file, const std::string& tag) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own struct, where gmtime would use a buffer shared between
    // threads.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + tag + stamp;
    std::filesystem::path candidate = base;
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link also counts as taken. Names go
    // on with "-2", then "-3". The error_code keeps a failed lookup from throwing; its status
    // counts as not existing and ends the loop.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace engine::DataNotices
