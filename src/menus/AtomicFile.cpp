/*
 * Replaces a text file in one step and reads one back whole, reporting failure by return value:
 * false from Write, nullopt from Read.
 */
#include "menus/AtomicFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace menus::AtomicFile {

namespace fs = std::filesystem;

bool Write(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fs::remove(temporary, ec);
            return false;
        }
    }
    // The block above has closed the stream by now; Windows would normally refuse to rename a file
    // that is still open.
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

std::optional<std::string> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace menus::AtomicFile
