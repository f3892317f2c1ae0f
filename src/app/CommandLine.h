#pragma once
// The tessera program's command line. Each flag is one row of a table in
// CommandLine.cpp (name, value, help, what it sets), so a new flag is one new
// row and the usage text follows by itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Setup.h"

namespace app {

struct AppOptions {
    bool offscreen = false;
    std::string dataDir;        // empty: the per-user folder
    bool fixedStep = false;     // implied by offscreen
    int frames = 0;             // quit after this many frames; 0: run until closed
    std::string screenshot;     // PNG of the last drawn frame, written at exit
    std::optional<uint32_t> seed;
    std::optional<bool> fullscreen;  // unset: windowed
    std::optional<std::pair<int, int>> size;  // window width and height; unset: 1280 x 720
    bool help = false;
    bool version = false;
    // Straight into a level: the LevelMode value (0 Normal, 1 Hard, 2 NormalTimed,
    // 3 HardTimed) and the board; --demo plays it by itself.
    std::optional<int> mode;
    std::optional<int> board;
    bool demo = false;
    bool adsFail = false;  // every advertisement load fails: the "not available" path
    bool profile = false;  // time every frame and print the figures per phase at exit
    int renderer = 0;      // 0 auto, 1 software, 2 the GPU's (see --renderer)
    // How the automatic player plays: 0 by dragging, 1 the keyboard, 2 a (virtual) game controller, 3 taps alone.
    int input = 0;
    bool realMouse = false;  // the demo moves the desktop's real pointer (X11), in a window
    // Walk the menus by touches; --mode and --board then choose what the tour plays.
    bool tour = false;
    bool tourToResult = false;  // the tour ends at the completed dialog
    std::optional<int> laps;    // levels the tour plays in a row, one a lap; unset: one
    std::string picture;   // a saved picture to play (with --mode, --demo) instead of a board
    bool pictures = false;  // open "My pictures" first; with a picture, the painter on it
    // Buttons of the home screen pressed one after another once it is up
    // (comma separated object names), to show and picture its dialogs.
    std::string press;
    bool checkText = false;  // tell of texts that overflow their box or pass by the catalogue
    // The grown-ups' settings given as flags (--no-quitting on, ...): they win over the files.
    Setup setup;
    bool StartsInLevel() const { return !tour && (mode || board || demo || (!picture.empty() && !pictures)); }
    // A level that plays by itself ends the run with its result, in a window too.
    bool ExitsAtLevelEnd() const { return StartsInLevel() && (demo || offscreen || realMouse); }
    // A demo is a show, not the child's play: its results go to the player's
    // progress only when --data-dir names the folder for them.
    bool KeepsPlayersProgress() const { return !demo || !dataDir.empty(); }
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty on success; one line otherwise
    bool Ok() const { return error.empty(); }
};

// args excludes the program name. Flags take their value as the next
// argument or after '=' ("--frames 240" or "--frames=240").
ParseResult ParseCommandLine(const std::vector<std::string_view>& args);
std::string Usage();

}  // namespace app
