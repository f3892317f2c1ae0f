/*
 * Text is saved through the durable writer and read back under a size limit, with a reason given
 * when a file is refused. Read is ReadLimited with the reason dropped: absent and unreadable both
 * come back as no value, so a caller that must tell them apart needs ReadLimited.
 */
#include "menus/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/DurableFile.h"

namespace menus::AtomicFile {

namespace fs = std::filesystem;

bool Write(const fs::path& path, const std::string& text) {
    std::error_code ec;
    // The error code keeps a folder failure from throwing; the result returned is that of the
    // write alone.
    fs::create_directories(path.parent_path(), ec);
    return engine::DurableFile::Write(path, text);
}

Reading ReadLimited(const fs::path& path, std::size_t maxBytes) {
    // Never follows a link, never waits on a pipe or a device: only plain files are read.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {Reading::State::Absent, {}, {}};
        if (errno == ELOOP) return {Reading::State::Unreadable, {}, "it is a link"};
        return {Reading::State::Unreadable, {}, std::strerror(errno)};
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {Reading::State::Unreadable, {}, "it is not a plain file"};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        close(fd);
        return {Reading::State::Unreadable, {}, "it is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        // A signal broke in before any data came; the read is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close may overwrite errno.
            const int cause = errno;
            close(fd);
            return {Reading::State::Unreadable, {}, std::strerror(cause)};
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {  // grew while read
            close(fd);
            return {Reading::State::Unreadable, {}, "it is larger than " + std::to_string(maxBytes) + " bytes"};
        }
    }
    close(fd);
    return {Reading::State::Read, std::move(text), {}};
}

std::optional<std::string> Read(const fs::path& path, std::size_t maxBytes) {
    Reading reading = ReadLimited(path, maxBytes);
    if (reading.state != Reading::State::Read) return std::nullopt;
    return std::move(reading.text);
}

}  // namespace menus::AtomicFile
