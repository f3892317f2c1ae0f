#pragma once
// Files of the data folder written so a crash or power cut leaves the old
// text or the new, never a mix: a sibling file first, synced, then one
// rename, then the folder synced (engine/DurableFile.h).
#include <filesystem>
#include <optional>
#include <string>

namespace menus::AtomicFile {

// The sibling is named path + ".new", so a reader that lists by extension
// never takes a half-written file. Makes the folder if it is missing.
bool Write(const std::filesystem::path& path, const std::string& text);
std::optional<std::string> Read(const std::filesystem::path& path);

}  // namespace menus::AtomicFile
