/*
 * Reads the settings files into one Setup and gathers complaints as text instead of stopping at
 * them. ReadSetup visits the files from least to most important and lets each write over the same
 * Setup, so the later file wins key by key. Keys and their parsers sit in one table, which the
 * command line uses too. A refused value leaves its field as an earlier file or line set it.
 */
#include "app/Setup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace app {
namespace {

// The position is also the bit in Setup::modes: Normal is bit 0, HardTimed bit 3. Reordering the
// names changes what a stored mask means.
constexpr std::string_view MODE_NAMES[] = {"Normal", "Hard", "NormalTimed", "HardTimed"};
constexpr unsigned ALL_MODES = 0xF;
// A file of garbage would otherwise bury the one line that matters.
constexpr size_t MAX_PROBLEMS_PER_FILE = 20;

// Removing '\r' lets files with Windows line ends work. The result is a view into the caller's
// text, and a blank line comes back empty.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// What came from a file is shown as plain text: a stray byte cannot garble the terminal.
std::string Shown(std::string_view s) {
    std::string out;
    for (const char c : s) {
        // Plain char may be signed; without the cast a byte above 0x7F could shift to a negative
        // index into HEX.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            // Byte 0xC3 becomes the four characters \xc3, high half first.
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\x";
            out += HEX[u >> 4];
            out += HEX[u & 0xF];
        }
    }
    // Counted after escaping, so the result has at most 60 characters, dots included; the cut may
    // fall inside an escape.
    return out.size() > 60 ? out.substr(0, 57) + "..." : out;
}

// Matching is exact and in lower case: "On" gives nullopt, which callers report as an error and
// not as off.
std::optional<bool> ParseSwitch(std::string_view v) {
    for (const std::string_view on : {"on", "yes", "true", "1"})
        if (v == on) return true;
    for (const std::string_view off : {"off", "no", "false", "0"})
        if (v == off) return false;
    return std::nullopt;
}

// name is kept as a pointer and must outlive the returned function. The field is written only once
// the value has been understood.
std::function<std::string(Setup&, std::string_view)> Switch(std::optional<bool> Setup::*field, const char* name) {
    return [field, name](Setup& s, std::string_view v) {
        const std::optional<bool> value = ParseSwitch(v);
        if (!value) return std::string(name) + " wants on or off (yes or no), not '" + Shown(v) + "'";
        s.*field = value;
        return std::string();
    };
}

// Collects into a local mask first, so a bad name anywhere in the list leaves s.modes untouched.
// "all" counts only on its own; inside a list it is an unknown name.
std::string ParseModes(Setup& s, std::string_view v) {
    if (v == "all") {
        s.modes = ALL_MODES;
        return {};
    }
    unsigned modes = 0;
    while (!v.empty()) {
        // In "Hard, NormalTimed" the cut at the comma leaves a blank in front, which yields an
        // empty piece that is skipped. Bits 1 and 2 are then set, giving 6.
        const size_t cut = v.find_first_of(", ");
        const std::string_view name = v.substr(0, cut);
        v = cut == std::string_view::npos ? std::string_view() : v.substr(cut + 1);
        if (name.empty()) continue;
        bool known = false;
        for (unsigned i = 0; i < 4; ++i)
            if (name == MODE_NAMES[i]) {
                modes |= 1u << i;
                known = true;
            }
        if (!known) return "modes knows Normal, Hard, NormalTimed, HardTimed and all, not '" + Shown(name) + "'";
    }
    // Reached by an empty value or one made only of commas and blanks; a mask of zero would offer
    // no mode at all.
    if (modes == 0) return "modes needs at least one mode";
    s.modes = modes;
    return {};
}

// The name reaches the environment and the catalogue's file name: letters and one '_' region only.
std::string ParseLanguage(Setup& s, std::string_view v) {
    // Compares against plain ASCII ranges, so neither the locale nor accented letters can widen
    // what is accepted.
    const auto letters = [](std::string_view part, bool upper) {
        if (part.size() < 2 || part.size() > 3) return false;
        for (const char c : part)
            if (upper ? (c < 'A' || c > 'Z') : (c < 'a' || c > 'z')) return false;
        return true;
    };
    // "pt_BR" splits at 2 into "pt" and "BR". "en_" fails on its empty region, and a second '_'
    // fails as a letter, so slashes and dots cannot get through either.
    const size_t cut = v.find('_');
    if (!letters(v.substr(0, cut), false) || (cut != std::string_view::npos && !letters(v.substr(cut + 1), true)))
        return "language wants a language code such as en, de or pt_BR, not '" + Shown(v) + "'";
    s.language = std::string(v);
    return {};
}

}  // namespace

// Lays later on top of this. What counts is whether a field is set, not its value: an explicit
// "off" in later replaces an "on" here. A new field needs its own line, or its later value is
// dropped.
void Setup::Take(const Setup& later) {
    const auto take = [](auto& mine, const auto& theirs) {
        if (theirs) mine = theirs;
    };
    take(fullscreen, later.fullscreen);
    take(noQuitting, later.noQuitting);
    take(sound, later.sound);
    take(language, later.language);
    take(tapToPickUp, later.tapToPickUp);
    take(lessMotion, later.lessMotion);
    take(settingsLocked, later.settingsLocked);
    take(modes, later.modes);
}

// Flags on the command line keep references and text pointers into this vector, so it has to stay
// one unchanging object. The name given to Switch appears in error texts and should match the key
// beside it.
const std::vector<SetupKey>& SetupKeys() {
    static const std::vector<SetupKey> keys = {
        {"fullscreen", "on|off", "start in full screen", Switch(&Setup::fullscreen, "fullscreen")},
        {"no-quitting", "on|off",
         "the game cannot be left: no exit question, Escape on the home screen and the window's close button do nothing",
         Switch(&Setup::noQuitting, "no-quitting")},
        {"sound", "on|off", "sound on or off at start", Switch(&Setup::sound, "sound")},
        {"language", "CODE", "the language of the game's words, such as en, de or pt_BR", ParseLanguage},
        {"tap-to-pick-up", "on|off", "one tap lifts a piece and the next tap puts it down, for hands that cannot drag",
         Switch(&Setup::tapToPickUp, "tap-to-pick-up")},
        {"less-motion", "on|off", "still backgrounds, no swaying balloons, short transitions",
         Switch(&Setup::lessMotion, "less-motion")},
        {"settings-locked", "on|off", "the settings are shown but cannot be changed in the game",
         Switch(&Setup::settingsLocked, "settings-locked")},
        {"modes", "LIST", "the modes offered on the home screen: all, or some of Normal, Hard, NormalTimed, HardTimed",
         ParseModes},
    };
    return keys;
}

// Adds to what into already holds and keeps going after a bad line. A key given twice takes its
// last valid value.
void ParseSetup(std::string_view text, const std::string& fileName, Setup& into, std::vector<std::string>& problems) {
    size_t told = 0, untold = 0;
    // With 25 bad lines the first 20 get a message each, and the closing line reports 5 more.
    const auto problem = [&](int line, const std::string& what) {
        if (told++ < MAX_PROBLEMS_PER_FILE)
            problems.push_back(fileName + ":" + std::to_string(line) + ": " + what);
        else
            ++untold;
    };
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank lines and comments are counted too, so the number matches what an editor shows.
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without a newline is still handled: text becomes empty and the loop ends
        // after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            problem(lineNumber, "'" + Shown(line) + "' is not 'key = value'");
            continue;
        }
        // A note may follow a value: no value has a '#' in it.
        std::string_view rest = line.substr(eq + 1);
        // "sound = off # at night" leaves "off" once trimmed. Without a '#', substr gets npos and
        // keeps the whole rest.
        rest = rest.substr(0, rest.find('#'));
        const std::string_view key = Trim(line.substr(0, eq)), value = Trim(rest);
        const SetupKey* found = nullptr;
        for (const SetupKey& k : SetupKeys())
            if (key == k.name) found = &k;
        if (!found) {
            problem(lineNumber, "unknown key '" + Shown(key) + "'");
            continue;
        }
        // An empty value, as in "sound =", goes to the parser as well and is refused there with
        // the key's own message.
        if (std::string why = found->apply(into, value); !why.empty()) problem(lineNumber, why);
    }
    if (untold > 0)
        problems.push_back(fileName + ": " + std::to_string(untold) + " more lines with problems");
}

void ReadSetupFile(const std::filesystem::path& file, Setup& into, std::vector<std::string>& problems) {
    const std::string name = file.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before error because a missing path may set error too, and having no settings file is
    // normal.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (error) {
        problems.push_back(name + ": cannot be read: " + error.message());
        return;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        problems.push_back(name + ": is a folder, not a settings file; not read");
        return;
    }
    // Opening a pipe could wait forever for a writer, and a device may have no end, so only
    // regular files are opened.
    if (status.type() != std::filesystem::file_type::regular) {
        problems.push_back(name + ": is not a plain file; not read");
        return;
    }
    // A failure to measure is passed over here; the limited read below still catches a file that
    // is too long.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > MAX_SETUP_FILE_BYTES) {
        problems.push_back(name + ": is " + std::to_string(size) + " bytes, more than a settings file can be (" +
                           std::to_string(MAX_SETUP_FILE_BYTES / 1024) + " KB); not read");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(name + ": cannot be read: " + std::strerror(errno));
        return;
    }
    // Read no more than the limit even if the file grew after it was measured.
    std::string text(MAX_SETUP_FILE_BYTES + 1, '\0');
    // A file shorter than the buffer ends this read with eof and fail set, which is the usual
    // case, so only bad() counts as an error.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        problems.push_back(name + ": cannot be read: " + std::strerror(errno));
        return;
    }
    // Drops the zero padding behind the bytes really read.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MAX_SETUP_FILE_BYTES) {
        problems.push_back(name + ": is more than a settings file can be (" +
                           std::to_string(MAX_SETUP_FILE_BYTES / 1024) + " KB); not read");
        return;
    }
    ParseSetup(text, name, into, problems);
}

// The environment comes in as arguments, which may be null, and the files need not exist. The
// result runs from least to most important.
std::vector<std::filesystem::path> SetupFiles(const char* configDirs, const char* configHome, const char* home) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path relative = std::filesystem::path("tessera") / "tessera.conf";
    std::vector<std::string_view> dirs;
    // An unset and an empty list both fall back to /etc/xdg.
    for (std::string_view rest = configDirs && *configDirs ? configDirs : "/etc/xdg"; !rest.empty();) {
        const size_t cut = rest.find(':');
        // Relative folders are ignored, as the XDG rules ask.
        if (const std::string_view dir = rest.substr(0, cut); dir.starts_with('/')) dirs.push_back(dir);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    // The list names its most important folder first, while the reader lets the last file win,
    // hence the reverse walk: "/a:/b" gives /b, then /a, then the user's file.
    for (auto dir = dirs.rbegin(); dir != dirs.rend(); ++dir) files.push_back(std::filesystem::path(*dir) / relative);
    // A relative configHome counts as unset and falls through to home; if neither is absolute,
    // there is no user file.
    if (configHome && configHome[0] == '/')
        files.push_back(std::filesystem::path(configHome) / relative);
    else if (home && home[0] == '/')
        files.push_back(std::filesystem::path(home) / ".config" / relative);
    return files;
}

// Does not fail as a whole: problems gathers messages in reading order, and keys that no file sets
// keep Setup's defaults.
Setup ReadSetup(std::vector<std::string>& problems) {
    Setup setup;
    for (const auto& file : SetupFiles(std::getenv("XDG_CONFIG_DIRS"), std::getenv("XDG_CONFIG_HOME"),
                                       std::getenv("HOME")))
        ReadSetupFile(file, setup, problems);
    return setup;
}

}  // namespace app
