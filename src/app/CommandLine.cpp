/*
 * Looks each argument up in a table of flags and lets the matching row's own parser write into an
 * AppOptions; the usage text is printed from the same table. The table is built once, on first
 * use, from fixed rows and then the settings keys, whose values land in the nested Setup. Parsing
 * stops at the first error and hands back the options filled so far, so a caller has to look at
 * Ok() before using them. Rules that join two flags are checked only after the last argument, so
 * the order of flags on the line does not matter to them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>

namespace app {
namespace {

// Answers an error text, or empty when the value was taken.
using Apply = std::function<std::string(AppOptions&, std::string_view value)>;

// The row keeps bare pointers and owns none of its texts, so they must live as long as the table:
// string literals, or strings held in static storage.
struct Flag {
    const char* name;
    const char* valueName;  // nullptr: the flag takes no value
    const char* help;
    // For a flag without a value this is called with an empty view, which such rows ignore.
    Apply apply;
};

// Accepts the text only when the number fills it to the last character: "12x" stops at the x and
// is refused, as are leading blanks and a plus sign. A number too large for T is refused rather
// than wrapped. After a refusal out may already hold the leading digits, which is why callers
// parse into a local and copy it on success.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Enough for a long session in one process; more is a typo.
constexpr int MAX_LAPS = 1000;

// A flag without a value that turns one option on.
Apply TurnsOn(bool AppOptions::*option) {
    // Capturing a pointer to member lets one helper serve all the plain on/off options. The value
    // needs no check, because ParseCommandLine has already turned away "--demo=1".
    return [option](AppOptions& o, std::string_view) {
        o.*option = true;
        return std::string();
    };
}

// A flag whose value is a name (a folder, a file): anything but nothing.
Apply TakesText(std::string AppOptions::*option, const char* whenEmpty) {
    // The empty case is reached by "--data-dir=" or an empty argument, since both count as a given
    // value in ParseCommandLine. whenEmpty is captured as a pointer, so pass a literal.
    return [option, whenEmpty](AppOptions& o, std::string_view v) {
        if (v.empty()) return std::string(whenEmpty);
        o.*option = std::string(v);
        return std::string();
    };
}

// Stores a definite true or false, which stays distinct from the unset state. With both flags on
// the line the later one wins.
Apply ChoosesWindow(bool fullscreen) {
    return [fullscreen](AppOptions& o, std::string_view) {
        o.fullscreen = fullscreen;
        return std::string();
    };
}

// Row order is also the order of the usage text. Runs once, from Flags(); the static names inside
// rely on that.
std::vector<Flag> MakeFlags() {
    std::vector<Flag> flags = {
        {"--offscreen", nullptr, "draw without a display (software renderer, no sound device); implies --fixed-step",
         TurnsOn(&AppOptions::offscreen)},
        {"--data-dir", "DIR", "keep all user data (preferences, progress) in DIR",
         TakesText(&AppOptions::dataDir, "--data-dir needs a folder")},
        {"--fixed-step", nullptr, "advance exactly 1/60 s per frame and run frames as fast as possible",
         TurnsOn(&AppOptions::fixedStep)},
        {"--frames", "N", "quit after N frames",
         [](AppOptions& o, std::string_view v) {
             int n = 0;
             // Zero is refused because frames == 0 already means "run until closed".
             if (!ParseWhole(v, n) || n <= 0)
                 return "--frames wants a positive whole number, not '" + std::string(v) + "'";
             o.frames = n;
             return std::string();
         }},
        {"--screenshot", "FILE", "write the last drawn frame to FILE (PNG) at exit",
         TakesText(&AppOptions::screenshot, "--screenshot needs a file name")},
        {"--seed", "N", "seed the random source (for tests)",
         [](AppOptions& o, std::string_view v) {
             uint32_t n = 0;
             // With an unsigned target a minus sign does not parse, so "-1" is an error and not
             // 4294967295; 4294967296 is out of range and fails as well.
             if (!ParseWhole(v, n))
                 return "--seed wants a whole number from 0 to " + std::to_string(std::numeric_limits<uint32_t>::max()) +
                        ", not '" + std::string(v) + "'";
             o.seed = n;
             return std::string();
         }},
        {"--fullscreen", nullptr, "start in full screen (F11 switches)", ChoosesWindow(true)},
        {"--windowed", nullptr, "start in a window (the default)", ChoosesWindow(false)},
        {"--size", "WxH", "window size in pixels, 320x240 to 7680x4320 (default 1280x720)",
         [](AppOptions& o, std::string_view v) {
             // For "1280x720" x is 4, giving 1280 and 720. The npos test has to come first: x + 1
             // would wrap to 0 and the whole text would be read as the height. "800x600x2" fails
             // because "600x2" is not a whole number.
             const size_t x = v.find('x');
             int w = 0, h = 0;
             if (x == std::string_view::npos || !ParseWhole(v.substr(0, x), w) || !ParseWhole(v.substr(x + 1), h) ||
                 w < 320 || h < 240 || w > 7680 || h > 4320)
                 return "--size wants WIDTHxHEIGHT from 320x240 to 7680x4320, not '" + std::string(v) + "'";
             o.size = {w, h};
             return std::string();
         }},
        {"--mode", "MODE", "start in a level of MODE: Normal, Hard, NormalTimed or HardTimed",
         [](AppOptions& o, std::string_view v) {
             static constexpr std::string_view NAMES[] = {"Normal", "Hard", "NormalTimed", "HardTimed"};
             for (int i = 0; i < 4; ++i)
                 if (v == NAMES[i]) {
                     // The position in NAMES is the stored mode number, so the order here must
                     // stay that of AppOptions::mode: "NormalTimed" gives 2.
                     o.mode = i;
                     return std::string();
                 }
             return "--mode wants Normal, Hard, NormalTimed or HardTimed, not '" + std::string(v) + "'";
         }},
        {"--board", "N", "start in board N (0 to 47)",
         [](AppOptions& o, std::string_view v) {
             int n = 0;
             if (!ParseWhole(v, n) || n < 0 || n > 47) return "--board wants a board from 0 to 47, not '" + std::string(v) + "'";
             o.board = n;
             return std::string();
         }},
        {"--demo", nullptr, "let the level play itself and exit 0 once the board is covered, 1 if not (in a window too); its results are kept only in the folder of --data-dir",
         TurnsOn(&AppOptions::demo)},
        {"--tour", nullptr,
         "walk the game by touches as a child would: home, the mode of --mode (Normal), the next page of boards, "
         "board --board (0; it must be unlocked), the level played by itself, its menu button, home; exit 0 home "
         "again, 1 if a step does not arrive in time",
         TurnsOn(&AppOptions::tour)},
        {"--laps", "N",
         "with --tour: go round N times (1 to 1000), a level a lap, boards --board, --board+1, ...; after every other "
         "level the completed dialog's next button leads on, after the rest the way home and back; each lap's end "
         "prints the resident memory",
         [](AppOptions& o, std::string_view v) {
             int n = 0;
             if (!ParseWhole(v, n) || n < 1 || n > MAX_LAPS)
                 return "--laps wants a whole number from 1 to " + std::to_string(MAX_LAPS) + ", not '" + std::string(v) + "'";
             // Being optional, laps remembers that it was given at all, so even "--laps 1" is
             // refused later without --tour.
             o.laps = n;
             return std::string();
         }},
        {"--tour-to-result", nullptr, "with --tour: end at the level's completed dialog, which stays the last frame",
         TurnsOn(&AppOptions::tourToResult)},
        {"--ads-fail", nullptr, "make every advertisement load fail, to see the \"not available\" path and the retries",
         TurnsOn(&AppOptions::adsFail)},
        {"--input", "WAY",
         "with --demo or --tour: the automatic player plays by drag (the default), keyboard, gamepad (a virtual "
         "controller) or taps (tap to pick up)",
         [](AppOptions& o, std::string_view v) {
             static constexpr std::string_view NAMES[] = {"drag", "keyboard", "gamepad", "taps"};
             for (int i = 0; i < 4; ++i)
                 if (v == NAMES[i]) {
                     // The index is what AppOptions::input documents, with drag at 0 as the
                     // default.
                     o.input = i;
                     return std::string();
                 }
             return "--input wants drag, keyboard, gamepad or taps, not '" + std::string(v) + "'";
         }},
        {"--real-mouse", nullptr, "with --demo or --tour in a window: move the real mouse pointer (X11); exit as offscreen",
         TurnsOn(&AppOptions::realMouse)},
        {"--picture", "NAME", "start in the saved picture NAME (as \"My pictures\" lists it) instead of a board",
         TakesText(&AppOptions::picture, "--picture needs a picture name")},
        {"--pictures", nullptr, "open \"My pictures\", where a child paints and plays pictures; with --picture, the painter on it",
         TurnsOn(&AppOptions::pictures)},
        {"--press", "NAMES",
         "once the home screen is up, press its buttons NAMES one after another (comma separated, e.g. "
         "SettingsButton,LanguageButton)",
         TakesText(&AppOptions::press, "--press needs button names")},
        {"--check-text", nullptr,
         "tell on standard error of every text that overflows its box or, with LANGUAGE=x-pseudo, is not from the "
         "message catalogue",
         TurnsOn(&AppOptions::checkText)},
        {"--renderer", "NAME",
         "draw a window with: auto (the GPU's, or software where OpenGL itself is software), software or gpu",
         [](AppOptions& o, std::string_view v) {
             static constexpr std::string_view NAMES[] = {"auto", "software", "gpu"};
             for (int i = 0; i < 3; ++i)
                 if (v == NAMES[i]) {
                     o.renderer = i;
                     return std::string();
                 }
             return "--renderer wants auto, software or gpu, not '" + std::string(v) + "'";
         }},
        {"--profile", nullptr, "time every frame; at exit print mean, p99 and worst frame and peak memory per phase",
         TurnsOn(&AppOptions::profile)},
    };
    // Every key of the settings file is a flag too; full screen has its two flags above.
    static std::vector<std::string> names;
    // The rows point into these strings. Growing the vector would move them and leave earlier rows
    // with dangling pointers, so room for all the keys is reserved up front; static storage then
    // keeps the strings alive as long as the table.
    names.reserve(SetupKeys().size());
    for (const SetupKey& key : SetupKeys()) {
        // A second "--fullscreen" row would take over, as the lookup keeps the last match, and the
        // flag would suddenly demand on or off.
        if (std::string_view(key.name) == "fullscreen") continue;
        names.push_back(std::string("--") + key.name);
        // The captured reference stays valid because SetupKeys() returns one static vector that is
        // not changed after it is built. "--sound off" therefore runs the same parser as a "sound
        // = off" line in a file, and its result goes to o.setup.
        flags.push_back({names.back().c_str(), key.valueName, key.help,
                         [&key](AppOptions& o, std::string_view v) { return key.apply(o.setup, v); }});
    }
    // Added after the settings keys so that these two end the usage text.
    flags.push_back({"--help", nullptr, "show this help and exit", TurnsOn(&AppOptions::help)});
    flags.push_back({"--version", nullptr, "show the version and exit", TurnsOn(&AppOptions::version)});
    return flags;
}

// Built on the first call and constant afterwards, so pointers to rows stay good for the rest of
// the run.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = MakeFlags();
    return flags;
}

}  // namespace

// An empty list succeeds with the defaults. When a flag is repeated, the later value replaces the
// earlier one.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so a value may contain more of them: "--picture=a=b" asks for
        // the picture "a=b".
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const Flag* flag = nullptr;
        for (const Flag& f : Flags())
            if (name == f.name) flag = &f;
        // The message quotes the argument as typed, with its "=value" part, not the shortened
        // name.
        if (!flag) {
            result.error = "unknown option '" + std::string(args[i]) + "'";
            return result;
        }
        std::string_view value;
        if (flag->valueName) {
            // False only when the flag is the last argument and has no '='.
            const bool given = inlineValue || i + 1 < args.size();
            // Stepping i here consumes the next argument, so the loop does not read it again as a
            // flag. A value with a single dash, such as "-5", gets through to the row's parser,
            // which can then give its own, more exact message.
            if (given) value = inlineValue ? *inlineValue : args[++i];
            // "--data-dir --demo" forgot the folder; taking the next flag as one would make a folder named "--demo".
            if (!given || value.starts_with("--")) {
                result.error = std::string(flag->name) + " needs a value (" + flag->valueName + ")";
                return result;
            }
        } else if (inlineValue) {
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        // An empty text means success. On failure the error is already in the result, so returning
        // it is enough.
        result.error = flag->apply(result.options, value);
        if (!result.Ok()) return result;
    }
    if (result.options.tour && result.options.demo) {
        result.error = "--tour plays its level by itself already; leave out --demo";
        return result;
    }
    if (result.options.laps && !result.options.tour) {
        result.error = "--laps goes with --tour";
        return result;
    }
    // Input 0 cannot be told from the default, so "--input drag" on its own passes here without
    // complaint.
    if (result.options.input != 0 && !result.options.demo && !result.options.tour) {
        result.error = "--input goes with --demo or --tour";
        return result;
    }
    if (result.options.tourToResult && !result.options.tour) {
        result.error = "--tour-to-result goes with --tour";
        return result;
    }
    // Applied after the loop so that it holds wherever --offscreen stood on the line.
    if (result.options.offscreen) result.options.fixedStep = true;
    if (result.options.realMouse && result.options.offscreen) result.error = "--real-mouse needs a window, not --offscreen";
    return result;
}

// The same rows that parse are listed here, settings keys included.
std::string Usage() {
    std::string text = "usage: tessera [options]\n\n";
    for (const Flag& f : Flags()) {
        std::string left = std::string("  ") + f.name + (f.valueName ? std::string(" ") + f.valueName : "");
        // Pads the left column to 26 characters: "  --frames N" has 12 and gets 14 blanks. A
        // longer left part is not cut; its help text just starts further right.
        if (left.size() < 26) left.resize(26, ' ');
        text += left + " " + f.help + "\n";
    }
    text += "\nA parent or teacher sets the same keys (without the --) once in /etc/xdg/tessera/tessera.conf for\n"
            "the machine or ~/.config/tessera/tessera.conf for one user; flags win. See tessera(6).\n";
    return text;
}

}  // namespace app
