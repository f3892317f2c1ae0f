// The soak: many self-played levels in a row in one process, every mode, on
// the headless engine and the real game scene. Each level must be completed
// by the demo through the touch path (no stall), and the heap in use must not
// grow from level to level (compared just after each board 0 is finished;
// SOAK_TRACE=1 prints it there).
//
//   reliability_soak [LEVELS_PER_MODE] [MAX_BYTES_PER_LEVEL]
//
// Prints one line per mode and the heap figures; exit 0 when every level was
// completed and the heap stayed flat, 1 otherwise.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/PlayerPreferences.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/headless/HeadlessPlatform.h"
#include "play/BlockGame.h"
#include "play/BlockGameScene.h"
#include "harness/Autoplay.h"
#include "harness/ScriptedInput.h"
#include "play/GameUI.h"
#include "services/AdsManager.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "ui/Level.h"

namespace {

constexpr int FRAMES_PER_LEVEL = 60 * 60 * 10;  // ten minutes of game time: far more than any level takes

// All the heap holds: the arenas' blocks and the big blocks malloc maps on
// their own (a leaked 256 KiB block is only there).
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 20;
    const double maxBytesPerLevel = argc > 2 ? std::atof(argv[2]) : 64;
    if (levels <= 0) {
        std::fprintf(stderr, "usage: reliability_soak [LEVELS_PER_MODE] [MAX_BYTES_PER_LEVEL]\n");
        return 2;
    }
    // The run's progress store and platforms, as the program has them: every
    // completed level is saved to a real cloud.sqlite.
    auto platform = std::make_unique<engine::HeadlessPlatform>(engine::HeadlessPlatform::Options{});
    engine::HeadlessPlatform* fake = platform.get();
    std::string error;
    const auto services = tessera::services::PlatformServices::Create(
        {fake->DataDir(), TESSERA_ASSETS_DIR "/config/services.json", false}, error);
    if (!services) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 2;
    }
    engine::Engine eng(std::move(platform));
    engine::Random::Seed(20261224);
    play::RegisterBlockGameScene(ui::Level::Instance);
    engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    harness::Autoplay autoplay(harness::ScriptedInput::Install()->Sink());
    int completed = 0;
    play::BlockGame::OnGameCompleted.Subscribe([&](int, int, int) { ++completed; });
    ui::Level* level = nullptr;
    {
        engine::BuildScope scope;
        services->Start();
        level = engine::GameObject::Create("Level")->AddComponent<ui::Level>();
        level->isPersistant = true;
        engine::GameObject::Create("GameDataManager")->AddComponent<tessera::services::GameDataManager>()->isPersistant =
            true;
        engine::GameObject::Create("AdsManager")->AddComponent<tessera::services::AdsManager>()->isPersistant = true;
    }
    tessera::services::GameDataManager::currentBoardIndex = [level] { return level->BoardIndex(); };

    bool ok = true;
    const int total = 4 * levels;
    // Bigger boards hold more while they are played, so the heap is compared
    // at the same point of the same board: just after a board 0 was finished.
    // The first levels fill pools and caches that are meant to stay.
    const int warmUp = std::min(total / 4, 40);
    size_t heapAfterWarmUp = 0, heapAtLastBoardZero = 0;
    int firstMeasured = -1, lastMeasured = -1;
    int played = 0;
    for (int m = 0; m < 4; ++m) {
        const auto mode = static_cast<core::LevelMode>(m);
        const int before = completed;
        for (int i = 0; i < levels; ++i, ++played) {
            level->SetMode(mode);
            level->SetBoardIndex(i % 48);
            engine::Scenes::Load(play::BLOCK_GAME_SCENE);
            eng.RunFrame();
            const int wanted = completed + 1;
            if (!eng.UpdateUntil(FRAMES_PER_LEVEL, [&] { return completed >= wanted; })) {
                std::fprintf(stderr, "soak: mode %d board %d was not completed: the demo stalled\n", m, i % 48);
                ok = false;
            }
            // As a child plays: the celebration and the result dialog come before the next board.
            eng.UpdateUntil(60 * 10, [] {
                const play::BlockGame* game = play::BlockGame::Current();
                const auto* screen = game ? dynamic_cast<const play::GameUI*>(game->gameUI) : nullptr;
                return !screen || screen->IsResultDialogOnScreen();
            });
            eng.RunFrames(30);
            fake->ClearPlayedSounds();  // the test platform's own record of sounds, not the game's
            if (i % 48 == 0 && played >= warmUp) {
                services->GameServices().WaitForSaves();  // nothing of a save in flight is counted
                if (firstMeasured < 0) {
                    firstMeasured = played;
                    heapAfterWarmUp = HeapInUse();
                }
                lastMeasured = played;
                heapAtLastBoardZero = HeapInUse();
                if (std::getenv("SOAK_TRACE")) std::fprintf(stderr, "board 0 at level %d: heap %zu\n", played, heapAtLastBoardZero);
            }
        }
        std::printf("soak: mode %d: %d of %d levels completed; heap in use %zu bytes\n", m, completed - before, levels,
                    HeapInUse());
    }
    const int measured = lastMeasured - firstMeasured;
    const double perLevel =
        measured > 0 ? (static_cast<double>(heapAtLastBoardZero) - static_cast<double>(heapAfterWarmUp)) / measured : 0;
    std::printf("soak: heap in use after board 0 at level %d: %zu bytes, at level %d: %zu bytes: %.1f bytes per level\n",
                firstMeasured, heapAfterWarmUp, lastMeasured, heapAtLastBoardZero, perLevel);
    if (perLevel > maxBytesPerLevel) {
        std::fprintf(stderr, "soak: the heap grew by %.1f bytes per level (at most %.1f)\n", perLevel, maxBytesPerLevel);
        ok = false;
    }
    tessera::services::GameDataManager::currentBoardIndex = nullptr;
    services->GameServices().WaitForSaves();  // the last save lands before the engine's folder goes
    return ok ? 0 : 1;
}
