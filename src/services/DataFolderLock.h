#pragma once

#include <filesystem>
#include <string>

namespace tessera::services {

// One copy of the game per data folder: each copy saves whole modes from its
// own memory, so a second one would wipe the first one's progress. The lock
// is the kernel's (flock on <data-dir>/tessera.lock), held for the life of the
// process and let go when it dies however it dies: the file left behind never
// blocks the next start.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tessera.lock";

    enum class State {
        Held,         // this copy owns the folder
        TakenByOther, // another copy plays on it: this one must touch nothing
        NotLockable,  // no folder, or one where locks cannot be taken: play on, said in `Why()`
    };

    // Makes the folder when it is missing (the store would make it anyway).
    static DataFolderLock Take(const std::filesystem::path& dataDir);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    State GetState() const { return state; }
    // For standard error, with the path; empty while held.
    const std::string& Why() const { return why; }

private:
    DataFolderLock(State state, int fd, std::string why) : state(state), fd(fd), why(std::move(why)) {}
    State state;
    int fd = -1;
    std::string why;
};

}  // namespace tessera::services
