/*
 * Runs a level from the given options and turns its outcome into an exit status. The constructor
 * subscribes to the events of the game and the demo, whose handlers set flags, note the end time
 * and print a line. Start then sets the level and loads the scene, by which time the handlers are
 * in place. ExitStatus is polled after each frame, reads those flags, and holds the run open until
 * the result has been on screen for some frames.
 */
#include "harness/LevelLauncher.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "play/BlockGame.h"
#include "play/LevelDescription.h"
#include "play/BlockGameScene.h"
#include "harness/DemoPlayer.h"
#include "harness/ScriptedInput.h"
#include "play/GameUI.h"
#include "ui/Level.h"

namespace harness {

using play::BlockGame;
using play::GameUI;
using play::LevelDescription;

namespace {

const char* ModeName(core::LevelMode mode) {
    switch (mode) {
        case core::LevelMode::Normal: return "Normal";
        case core::LevelMode::Hard: return "Hard";
        case core::LevelMode::NormalTimed: return "NormalTimed";
        case core::LevelMode::HardTimed: return "HardTimed";
    }
    return "?";
}

// "board 3 (Normal)": the level's own board and mode, since a tour plays boards one after another.
std::string BoardPlayed(const LevelLauncher::Options& options) {
    // With no current game the board and mode come from the options, so a message can still be
    // built.
    const BlockGame* game = BlockGame::Current();
    const LevelDescription* level = game ? &game->Level() : nullptr;
    return "board " + std::to_string(level ? level->boardIndex : options.board) + " (" +
           ModeName(level ? level->mode : options.mode) + ")";
}

}  // namespace

LevelLauncher::LevelLauncher(Options o) : options(o) {
    // Passing this as the last argument ties each handler to the launcher, and the destructor
    // unsubscribes by the same pointer.
    BlockGame::OnGameCompleted.Subscribe(
        [this](int score, int stars, int) {
            completed = true;
            endedAt = engine::Time::Now();
            const BlockGame* game = BlockGame::Current();
            // A picture's name must start with the eight characters of "Picture_": "Picture_Cat"
            // prints as Cat, and substr throws on a name shorter than that.
            if (game && game->Level().isPicture)
                std::printf("tessera: picture %s (%s) completed: score %d, %d stars\n",
                            game->Level().name.substr(std::string_view("Picture_").size()).c_str(),
                            ModeName(options.mode), score, stars);
            else
                std::printf("tessera: %s completed: score %d, %d stars\n", BoardPlayed(options).c_str(), score, stars);
            // Flushed at once so that a reader of a pipe sees the result while the program still
            // runs.
            std::fflush(stdout);
        },
        this);
    BlockGame::OnGameFailed.Subscribe(
        [this] {
            failed = true;
            endedAt = engine::Time::Now();
            std::printf("tessera: %s failed: the time ran out\n", BoardPlayed(options).c_str());
            std::fflush(stdout);
        },
        this);
    DemoPlayer::OnGaveUp.Subscribe(
        [this](const std::string& why) {
            demoGaveUp = true;
            std::fprintf(stderr, "tessera: the demo gave up: %s\n", why.c_str());
        },
        this);
    BlockGame::OnCannotStart.Subscribe(
        [this](const std::string& why) {
            cannotStart = true;
            std::fprintf(stderr, "tessera: the level cannot start: %s\n", why.c_str());
        },
        this);
}

LevelLauncher::~LevelLauncher() {
    // The handlers capture this, so none may stay subscribed after the launcher is gone.
    BlockGame::OnGameCompleted.Unsubscribe(this);
    BlockGame::OnGameFailed.Unsubscribe(this);
    BlockGame::OnCannotStart.Unsubscribe(this);
    DemoPlayer::OnGaveUp.Unsubscribe(this);
}

void LevelLauncher::Start() {
    // The run's one Level, set as the board selection would have set it.
    ui::Level* level = ui::Level::Instance();
    if (!level) level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
    level->SetMode(options.mode);
    level->SetBoardIndex(options.board);
    // Autoplay reaches only game scenes built while it lives, so it has to exist before the scene
    // is loaded below. A scripted finger is installed only when no touch sink was given.
    if (options.demo)
        autoplay.emplace(options.touches ? options.touches : ScriptedInput::Install()->Sink(), options.way, options.keys);
    play::RegisterBlockGameScene(ui::Level::Instance);
    engine::Scenes::Load(play::BLOCK_GAME_SCENE);
}

bool LevelLauncher::ResultShown() const {
    const BlockGame* game = BlockGame::Current();
    const auto* screen = game ? dynamic_cast<const GameUI*>(game->gameUI) : nullptr;
    // Without a screen there is no dialog to wait for; one that never comes is not waited for for ever.
    return !screen || screen->IsResultDialogOnScreen() || engine::Time::Now() > endedAt + RESULT_WAIT;
}

std::optional<int> LevelLauncher::ExitStatus() {
    if (!options.unattended) return std::nullopt;
    // The order matters: a level that cannot start ends the run at once, and a demo that gave up
    // counts as failure only if the level was not completed anyway.
    if (cannotStart) return 1;
    if (demoGaveUp && !completed) return 1;
    if (completed || failed) {
        if (!ResultShown()) return std::nullopt;
        // Counts calls made with the result shown: with settleFrames at 30, the first 29 return
        // nothing and the 30th gives the status.
        if (++settle < options.settleFrames) return std::nullopt;
        return failed ? 1 : 0;
    }
    // Only a demo has this limit; without one the run waits for the level to end.
    if (options.demo && engine::Time::Now() > DEMO_TIME_LIMIT) {
        std::fprintf(stderr, "tessera: the demo did not complete the board within 20 minutes of game time\n");
        return 1;
    }
    return std::nullopt;
}

}  // namespace harness
