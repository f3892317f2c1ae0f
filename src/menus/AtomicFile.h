#pragma once
// Files of the data folder written so a crash or power cut leaves the old
// text or the new, never a mix: a sibling file first, synced, then one
// rename, then the folder synced (engine/DurableFile.h).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace menus::AtomicFile {

// The sibling is named path + ".new", so a reader that lists by extension
// never takes a half-written file. Makes the folder if it is missing.
bool Write(const std::filesystem::path& path, const std::string& text);

// The files of the data folder are small; anything bigger is not ours.
inline constexpr std::size_t MAX_BYTES = 1 << 20;

struct Reading {
    enum class State { Read, Absent, Unreadable };
    State state;
    std::string text;  // when read
    std::string why;   // when unreadable: a link, not a plain file, too big, no permission
};
// Reads a plain file only: a link is not followed, a pipe or device never
// waited on, a file over `maxBytes` refused before it is read.
Reading ReadLimited(const std::filesystem::path& path, std::size_t maxBytes = MAX_BYTES);
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = MAX_BYTES);

}  // namespace menus::AtomicFile
