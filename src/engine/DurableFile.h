#pragma once
// Files of the data folder written as durable stores write them: a sibling
// file first, synced, then one rename, then the folder synced. A crash or a
// power cut leaves the old text or the new, never a mix or an empty file; a
// disk that fills or fails before the rename leaves the old file untouched.
// Header only: the engine, the menus and the progress store all use it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::DurableFile {

// The sibling: a reader that lists by extension never takes a half-written file.
inline std::filesystem::path Sibling(const std::filesystem::path& path) { return path.string() + ".new"; }

// Writes `bytes` to `path`; false (and why, with the path) when it could not,
// the file at `path` then as it was.
inline bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* why = nullptr) {
    const std::filesystem::path temporary = Sibling(path);
    const auto fail = [&](const std::filesystem::path& what, int cause) {
        if (why) *why = "\"" + what.string() + "\" cannot be written: " + std::strerror(cause);
        unlink(temporary.c_str());
        return false;
    };
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(temporary, errno);
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int cause = n < 0 ? errno : ENOSPC;
            close(fd);
            return fail(temporary, cause);
        }
        written += static_cast<size_t>(n);
    }
    // On the disk before the name points at it, or a power cut could leave an empty file.
    if (fsync(fd) != 0) {
        const int cause = errno;
        close(fd);
        return fail(temporary, cause);
    }
    if (close(fd) != 0) return fail(temporary, errno);
    if (rename(temporary.c_str(), path.c_str()) != 0) return fail(path, errno);
    // The rename itself lives in the folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);  // the new file is in place either way; some file systems refuse a folder sync
        close(dir);
    }
    return true;
}

}  // namespace engine::DurableFile
