#pragma once
// Where a player's data lives when no folder is given: the XDG base directory
// rules, the same folder SDL's preference path chose before, so earlier saves
// are found. Never a guess: with no usable base, nothing is saved at all.
// Header only: both the engine and its SDL backend use it.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::DataFolder {

// A relative base would put saves wherever the game happens to start.
inline bool IsUsableBase(const char* value) { return value && *value && std::filesystem::path(value).is_absolute(); }

// $XDG_DATA_HOME/Tessera/Tessera when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/Tessera/Tessera when HOME is; else empty. Null or empty
// values count as unset. Whether the folder can be made is the caller's to find.
inline std::string FromEnvironment(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (IsUsableBase(xdgDataHome)) {
        base = xdgDataHome;
    } else if (IsUsableBase(home)) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (base / "Tessera" / "Tessera").lexically_normal().string();
}

// The same from this process's environment.
inline std::string Default() { return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace engine::DataFolder
