#include "services/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace tessera::services {

DataFolderLock DataFolderLock::Take(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {State::NotLockable, -1, "no folder for saved games could be found"};
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    const std::filesystem::path file = dataDir / FILE_NAME;
    // Never O_TRUNC or unlink: the file is only something to lock, and removing
    // it would let a third copy lock a fresh file beside a running one.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A read-only folder still locks through an existing file; without one
    // nothing can be saved there anyway.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return {State::NotLockable, -1,
                "the lock \"" + file.string() + "\" cannot be opened: " + std::strerror(errno)};
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int cause = errno;
        close(fd);
        if (cause == EWOULDBLOCK) {
            return {State::TakenByOther, -1,
                    "another copy of the game is using the folder \"" + dataDir.string() + "\""};
        }
        return {State::NotLockable, -1,
                "the folder \"" + dataDir.string() + "\" cannot be locked (" + std::strerror(cause) +
                    "); two copies of the game open at once would lose progress"};
    }
    return {State::Held, fd, {}};
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state(other.state), fd(std::exchange(other.fd, -1)), why(std::move(other.why)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) close(fd);
        state = other.state;
        fd = std::exchange(other.fd, -1);
        why = std::move(other.why);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) close(fd);
}

}  // namespace tessera::services
