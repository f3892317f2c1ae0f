#pragma once
// What a parent or teacher sets once for a machine or a user: read from the
// configuration files (the machine's, then the user's) and then from the
// command line, each later source winning key by key. Every key is one row of
// a table (Setup.cpp), shared by the file reader, the flags and the manual.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Setup {
    std::optional<bool> fullscreen;
    std::optional<bool> noQuitting;      // no exit question, Escape at home and the close button do nothing
    std::optional<bool> sound;
    std::optional<std::string> language;  // a catalogue name such as "de" or "pt_BR"
    std::optional<bool> tapToPickUp;
    std::optional<bool> lessMotion;
    std::optional<bool> settingsLocked;  // the settings show, but a child cannot change them
    std::optional<unsigned> modes;       // one bit per mode (1 << LevelMode value)

    // Every key that `later` sets replaces this one's.
    void Take(const Setup& later);
};

struct SetupKey {
    const char* name;       // in the file: "name = value"; on the command line: --name VALUE
    const char* valueName;  // what the value looks like, for the help and the manual
    const char* help;
    // Empty when the value was taken, else why not (one line).
    std::function<std::string(Setup&, std::string_view value)> apply;
};
const std::vector<SetupKey>& SetupKeys();

// One file's text. Every problem is one line "FILE:LINE: what"; the lines
// that are good still apply.
void ParseSetup(std::string_view text, const std::string& fileName, Setup& into, std::vector<std::string>& problems);

// Larger than this is no hand-written settings file; it is not read at all.
constexpr std::uintmax_t MAX_SETUP_FILE_BYTES = 64 * 1024;

// One file; a missing one is no problem (most machines have none).
void ReadSetupFile(const std::filesystem::path& file, Setup& into, std::vector<std::string>& problems);

// The files to read, least important first: the folders of XDG_CONFIG_DIRS
// from the last to the first (the first named wins; /etc/xdg when unset),
// then XDG_CONFIG_HOME ($HOME/.config when unset). Null means unset.
std::vector<std::filesystem::path> SetupFiles(const char* configDirs, const char* configHome, const char* home);

// Both levels, from this process's environment.
Setup ReadSetup(std::vector<std::string>& problems);

}  // namespace app
