#include "menus/AtomicFile.h"

#include "engine/DurableFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace menus::AtomicFile {

namespace fs = std::filesystem;

bool Write(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return engine::DurableFile::Write(path, text);
}

std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace menus::AtomicFile
