// The soak: many self-played levels in a row in one process, every mode, on
// the headless engine and the real game scene. Each level must be completed
// by the demo through the touch path (no stall), and the heap in use must not
// grow from level to level.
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
#include "play/DemoPlayer.h"
#include "services/AdsManager.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "ui/Level.h"

namespace {

constexpr int FRAMES_PER_LEVEL = 60 * 60 * 10;  // ten minutes of game time: far more than any level takes

size_t HeapInUse() { return mallinfo2().uordblks; }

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
    play::RegisterBlockGameScene();
    engine::Prefs::SetInt(core::PlayerPreferences::FIRST_TIME_PLAY, 0);
    play::DemoPlayer::sink = [fake](engine::PointerPhase phase, engine::Vec2 screen) {
        if (phase == engine::PointerPhase::Down) fake->Press(0, screen);
        if (phase == engine::PointerPhase::Move) fake->Move(0, screen);
        if (phase == engine::PointerPhase::Up) fake->Release(0);
    };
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
    // The first levels fill pools and caches that are meant to stay; growth is measured after them.
    const int warmUp = std::min(total / 4, 40);
    size_t heapAfterWarmUp = 0;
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
            fake->ClearPlayedSounds();  // the test platform's own record of sounds, not the game's
            if (played + 1 == warmUp) heapAfterWarmUp = HeapInUse();
        }
        std::printf("soak: mode %d: %d of %d levels completed; heap in use %zu bytes\n", m, completed - before, levels,
                    HeapInUse());
    }
    engine::Scenes::Load(play::BLOCK_GAME_SCENE);  // the last level's objects go, as every earlier one's did
    eng.RunFrames(2);
    fake->ClearPlayedSounds();
    const size_t heapAtEnd = HeapInUse();
    const int measured = total - warmUp;
    const double perLevel = measured > 0 ? (static_cast<double>(heapAtEnd) - static_cast<double>(heapAfterWarmUp)) / measured : 0;
    std::printf("soak: heap in use after %d levels %zu bytes, after %d levels %zu bytes: %.1f bytes per level\n",
                warmUp, heapAfterWarmUp, total, heapAtEnd, perLevel);
    if (perLevel > maxBytesPerLevel) {
        std::fprintf(stderr, "soak: the heap grew by %.1f bytes per level (at most %.1f)\n", perLevel, maxBytesPerLevel);
        ok = false;
    }
    play::DemoPlayer::sink = nullptr;
    tessera::services::GameDataManager::currentBoardIndex = nullptr;
    return ok ? 0 : 1;
}
