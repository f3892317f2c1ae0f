// kill -9 at random moments while the game saves, again and again, on one
// data folder: the progress store, the preferences and the pictures' stars.
// After every kill nothing in the folder is set aside, the store opens as our
// own and holds one whole save (the coins and the progress text of the same
// save, never a mix), no file goes back to an older save than one already
// seen, every file holds at least what the game knew to be on disk, and a
// restart loads and plays.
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
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include "engine/DurableFile.h"
#include "engine/Prefs.h"
#include "menus/PictureProgress.h"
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
// the place of waiting ones. Beside them the other files of the data folder
// are written as the game writes them: the preferences (KILL_SAVE = n) and
// the stars of a saved picture (best n). Every few saves, once all of them
// are on disk, n is told through `told`: what the game may say it has kept.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, const GameServicesSettings& settings, int64_t from,
                              int told) {
    LocalGameServices cloud(dir, settings, LocalGameServices::Saving::OnWorker);
    LevelRecords levelRecords = GameProgress::DefaultRecords();
    for (int64_t n = from;; ++n) {
        levelRecords[7].BestScore = SafeInt(static_cast<int32_t>(n));
        cloud.SetText(ROTATABLE_PROGRESS_VARIABLE, ProgressCodec::Encode(levelRecords));
        cloud.SetCurrency(COINS_VARIABLE, COINS_BASE + n);
        cloud.SaveStorage();
        engine::DurableFile::Write(dir / "prefs.json", engine::Prefs::Format({{"KILL_SAVE", static_cast<int>(n)}}));
        menus::PictureProgress(dir).Keep("CAT", LevelMode::Normal, static_cast<int>(n), 1);
        if (n % 16 == 0) {
            cloud.WaitForSaves();
            if (write(told, &n, sizeof n) != sizeof n) _exit(3);
        }
    }
}

// The number in each of the folder's files; -1 when absent, -2 when unreadable.
struct Found {
    int64_t store = -1, prefs = -1, stars = -1;
    bool mixed = false;
};

Found Read(const std::filesystem::path& dir, LocalGameServices& cloud) {
    Found found;
    const std::string text = cloud.GetText(ROTATABLE_PROGRESS_VARIABLE);
    if (!text.empty()) {
        const auto levelRecords = ProgressCodec::Decode(text);
        found.store = levelRecords ? (*levelRecords)[7].BestScore.GetValue() : -2;
        found.mixed = !levelRecords || cloud.GetCurrency(COINS_VARIABLE) != COINS_BASE + found.store;
    }
    if (std::filesystem::exists(dir / "prefs.json")) {
        std::ifstream in(dir / "prefs.json", std::ios::binary);
        std::map<std::string, int> values;
        found.prefs = engine::Prefs::Parse(std::string(std::istreambuf_iterator<char>(in), {}), values) &&
                              values.contains("KILL_SAVE")
                          ? values["KILL_SAVE"]
                          : -2;
    }
    if (std::filesystem::exists(dir / menus::PictureProgress::FILE_NAME)) {
        std::ifstream in(dir / menus::PictureProgress::FILE_NAME, std::ios::binary);
        const auto stars = menus::PictureProgress::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
        found.stars = stars && stars->contains("CAT") ? stars->at("CAT")[0].best : -2;
    }
    return found;
}

// Anything the game set aside: after a kill there must be none.
int SetAside(const std::filesystem::path& dir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        count += name.find(".broken-") != std::string::npos || name.find(".unreadable-") != std::string::npos;
    }
    return count;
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

    int64_t seen = -1, seenPrefs = -1, seenStars = -1, told = -1;
    int failures = 0, mixed = 0, older = 0, movedAside = 0, emptyAfterSave = 0, notKept = 0, unreadable = 0;
    for (int k = 0; k < kills; ++k) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(dir, settings, std::max({seen, seenPrefs, seenStars}) + 1, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (int64_t n = 0; read(pipeFds[0], &n, sizeof n) == sizeof n;) told = std::max(told, n);
        close(pipeFds[0]);

        movedAside += SetAside(dir);
        LocalGameServices cloud(dir, settings);
        if (cloud.Store().MovedAsidePath()) ++movedAside;
        const Found found = Read(dir, cloud);
        if (found.store == -1 && seen >= 0) ++emptyAfterSave;  // only before the first save ever finished
        if (found.mixed) ++mixed;
        if (found.prefs == -2 || found.stars == -2) ++unreadable;
        if (found.store < seen || found.prefs < seenPrefs || found.stars < seenStars) ++older;
        // What the game knew to be on disk is there, in every file.
        if (told >= 0 && (found.store < told || found.prefs < told || found.stars < told)) ++notKept;
        seen = std::max(seen, found.store);
        seenPrefs = std::max(seenPrefs, found.prefs);
        seenStars = std::max(seenStars, found.stars);
        GameProgress progress(&cloud);
        if (!progress.LoadCloudData(true) || progress.SaveProblem()) ++failures;
        progress.UnlockNextLevel(LevelMode::Normal, 0);  // and it plays on
    }
    const bool ok = failures == 0 && mixed == 0 && older == 0 && movedAside == 0 && emptyAfterSave == 0 &&
                    notKept == 0 && unreadable == 0;
    std::printf("kill: %d kills, last whole save %lld (preferences %lld, stars %lld, last told kept %lld); mixed %d, "
                "older %d, set aside %d, lost %d, told but not kept %d, unreadable %d, restarts failed %d\n",
                kills, static_cast<long long>(seen), static_cast<long long>(seenPrefs),
                static_cast<long long>(seenStars), static_cast<long long>(told), mixed, older, movedAside,
                emptyAfterSave, notKept, unreadable, failures);
    std::filesystem::remove_all(dir);
    return ok ? 0 : 1;
}
