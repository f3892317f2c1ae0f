// kill -9 at random moments while the game saves, again and again, on one
// data folder. After every kill the store must open as our own (never moved
// aside), hold one whole save (the coins and the progress text of the same
// save, never a mix), never go back to an older save than one already seen
// whole, and a restart must load and play.
//
//   reliability_kill [KILLS] [DATA_DIR]
//
// Exit 0 when every kill passed, 1 otherwise; prints the figures.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "services/CloudVariableNames.h"
#include "services/GameProgress.h"
#include "services/LocalGameServices.h"
#include "services/ProgressCodec.h"
#include "services/ServicesConfig.h"

using namespace tessera::services;

namespace {

constexpr int64_t COINS_BASE = 1000;

// Save number n: coins 1000 + n and a best score of n on Hard board 7. As in
// the game, the saves are written on the save worker, newer snapshots taking
// the place of waiting ones.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, const GameServicesSettings& settings, int64_t from) {
    LocalGameServices cloud(dir, settings, LocalGameServices::Saving::OnWorker);
    LevelRecords levelRecords = GameProgress::DefaultRecords();
    for (int64_t n = from;; ++n) {
        levelRecords[7].BestScore = SafeInt(static_cast<int32_t>(n));
        cloud.SetText(ROTATABLE_PROGRESS_VARIABLE, ProgressCodec::Encode(levelRecords));
        cloud.SetCurrency(COINS_VARIABLE, COINS_BASE + n);
        cloud.SaveStorage();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 20;
    std::filesystem::path dir = argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "tessera-kill";
    const ServicesConfigResult config = ServicesConfig::Load(TESSERA_ASSETS_DIR "/config/services.json");
    if (kills <= 0 || !config.config) {
        std::fprintf(stderr, "usage: reliability_kill [KILLS] [DATA_DIR]\n");
        return 2;
    }
    std::filesystem::remove_all(dir);
    const GameServicesSettings& settings = config.config->gameServices;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(0, 30000);  // microseconds before the kill

    int64_t seen = -1;
    int failures = 0, mixed = 0, older = 0, movedAside = 0, emptyAfterSave = 0;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        if (child == 0) SaveForever(dir, settings, seen + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        LocalGameServices cloud(dir, settings);
        if (cloud.Store().MovedAsidePath()) ++movedAside;
        const int64_t coins = cloud.GetCurrency(COINS_VARIABLE);
        const std::string text = cloud.GetText(ROTATABLE_PROGRESS_VARIABLE);
        if (text.empty()) {
            // Killed before its first save ever finished: only allowed while nothing was seen.
            if (seen >= 0) ++emptyAfterSave;
        } else {
            const auto levelRecords = ProgressCodec::Decode(text);
            const int64_t n = levelRecords ? (*levelRecords)[7].BestScore.GetValue() : -2;
            if (!levelRecords || coins != COINS_BASE + n) ++mixed;
            if (n < seen) ++older;
            seen = std::max(seen, n);
        }
        GameProgress progress(&cloud);
        if (!progress.LoadCloudData(true) || progress.SaveProblem()) ++failures;
        progress.UnlockNextLevel(LevelMode::Normal, 0);  // and it plays on
    }
    const bool ok = failures == 0 && mixed == 0 && older == 0 && movedAside == 0 && emptyAfterSave == 0;
    std::printf("kill: %d kills, last whole save %lld; mixed %d, older %d, moved aside %d, lost %d, restarts failed %d\n",
                kills, static_cast<long long>(seen), mixed, older, movedAside, emptyAfterSave, failures);
    std::filesystem::remove_all(dir);
    return ok ? 0 : 1;
}
