#pragma once
// Starts the program straight in a level (--mode, --board) and, with --demo,
// lets the level play itself; tells the program when an unattended run is
// over and with which exit status.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/LevelMode.h"
#include "harness/Autoplay.h"
#include "harness/DemoPlayer.h"
#include "harness/TouchSink.h"

namespace harness {

class LevelLauncher {
public:
    static constexpr float DEMO_TIME_LIMIT = 20 * 60;  // seconds of game time
    static constexpr int SETTLE_FRAMES = 30;           // drawn after the result dialog came, so the last frame shows it
    static constexpr float RESULT_WAIT = 10;           // seconds to wait for the result dialog at most

    struct Options {
        core::LevelMode mode = core::LevelMode::Normal;
        int board = 0;
        bool demo = false;
        bool unattended = false;  // offscreen: the run ends with the level
        int settleFrames = SETTLE_FRAMES;  // frames drawn with the result dialog before an unattended run ends
        // With the demo, where its touches go; empty: a scripted finger on the engine.
        TouchSink touches{};
        DemoPlayer::Way way = DemoPlayer::Way::Drag;  // how it plays
        DemoPlayer::KeySink keys{};                   // where its keys go, with Way::Keys
    };

    explicit LevelLauncher(Options options);
    ~LevelLauncher();
    LevelLauncher(const LevelLauncher&) = delete;
    LevelLauncher& operator=(const LevelLauncher&) = delete;

    // Sets the current level and loads the game scene (call once the engine
    // exists); with the demo, the level plays itself.
    void Start();
    // After each frame: the exit status once an unattended run is over.
    std::optional<int> ExitStatus();

private:
    Options options;
    // Once the level has ended: whether its result dialog is on screen yet.
    bool ResultShown() const;

    std::optional<Autoplay> autoplay;
    bool completed = false;
    bool failed = false;
    bool cannotStart = false;
    bool demoGaveUp = false;
    float endedAt = -1;
    int settle = 0;
};

}  // namespace harness
