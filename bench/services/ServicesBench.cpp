// What a finished board costs the progress store: encoding the four modes and
// one save of all variables to cloud.sqlite (a transaction with a full sync),
// and what a load costs: decoding them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "services/CloudVariableNames.h"
#include "services/GameProgress.h"
#include "services/LocalGameServices.h"
#include "services/ProgressCodec.h"

namespace tessera::services {
namespace {

// Gives every level the same non-default values on top of the default records, so the list keeps
// the game's own length.
LevelRecords PlayedRecords() {
    LevelRecords levelRecords = GameProgress::DefaultRecords();
    for (LevelRecord& levelRecord : levelRecords) {
        levelRecord.Unlocked = SafeInt(42);
        levelRecord.Passed = SafeInt(17);
        levelRecord.BestScore = SafeInt(6543);
        levelRecord.Stars = SafeInt(4);
    }
    return levelRecords;
}

void BM_EncodeMode(benchmark::State& state) {
    const LevelRecords levelRecords = PlayedRecords();
    for (auto _ : state) benchmark::DoNotOptimize(ProgressCodec::Encode(levelRecords));
}
BENCHMARK(BM_EncodeMode);

void BM_DecodeMode(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    const std::string text = ProgressCodec::Encode(PlayedRecords());
    for (auto _ : state) benchmark::DoNotOptimize(ProgressCodec::Decode(text));
}
BENCHMARK(BM_DecodeMode);

void BM_SaveGameToSqlite(benchmark::State& state) {
    // mkdtemp writes the unique name over the six X's in place, so it needs this writable string
    // rather than a temporary.
    std::string pattern = (std::filesystem::temp_directory_path() / "tessera-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    {
        // The inner block ends the services and the progress before the folder is removed below.
        // Within it, progress is declared after services because it is given a pointer to them,
        // and so is destroyed first.
        GameServicesSettings settings;
        // One text variable for each of the four modes, then coins and avatar, so a save has all
        // its variables declared.
        for (std::string_view name : {NON_ROTATABLE_PROGRESS_VARIABLE, ROTATABLE_PROGRESS_VARIABLE,
                                      NON_ROTATABLE_TIMED_PROGRESS_VARIABLE, ROTATABLE_TIMED_PROGRESS_VARIABLE}) {
            settings.cloudVariables.push_back({std::string(name), {VariableKind::Text, "", 0}});
        }
        settings.cloudVariables.push_back({std::string(COINS_VARIABLE), {VariableKind::Currency, "", 100}});
        settings.cloudVariables.push_back({std::string(AVATAR_INDEX_VARIABLE), {VariableKind::Unsigned, "", 0}});
        LocalGameServices services(dir, settings);
        GameProgress progress(&services);
        progress.LoadCloudData(true);
        // Filled after the load, so the loop saves these played values and not what the load left;
        // all set-up stays outside the timing.
        for (LevelMode mode : LEVEL_MODES) *progress.GetRecords(mode) = PlayedRecords();
        for (auto _ : state) progress.SaveGameData();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGameToSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessera::services
