// Prints what a data folder keeps, read the way the game reads it: the
// device's copy of the cloud variables, each progress text through the game's
// own decoder. One line per coin balance and per board that is not untouched.
#include <cstdio>
#include <string>

#include "services/CloudVariableNames.h"
#include "services/LocalGameServices.h"
#include "services/ProgressCodec.h"
#include "services/ServicesConfig.h"

using namespace tessera::services;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: progress_probe DATA_DIR SERVICES_JSON\n");
        return 2;
    }
    ServicesConfigResult config = ServicesConfig::Load(argv[2]);
    if (!config.config) {
        std::fprintf(stderr, "progress_probe: %s\n", config.error.c_str());
        return 2;
    }
    const LocalGameServices cloud(argv[1], config.config->gameServices);
    std::printf("%s %lld\n", std::string(COINS_VARIABLE).c_str(), static_cast<long long>(cloud.GetCurrency(COINS_VARIABLE)));
    for (LevelMode mode : LEVEL_MODES) {
        const std::string name(ProgressVariableName(mode));
        const std::string text = cloud.GetText(name);
        if (text.empty()) continue;  // never saved
        const auto levelRecords = ProgressCodec::Decode(text);
        if (!levelRecords) {
            std::printf("%s refused\n", name.c_str());
            continue;
        }
        for (int i = 0; i < LEVEL_COUNT; ++i) {
            const LevelRecord& u = (*levelRecords)[static_cast<size_t>(i)];
            const bool unlocked = u.Unlocked.GetValue() > 0, passed = u.Passed.GetValue() > 0;
            if (!unlocked && !passed && u.BestScore.GetValue() == 0 && u.Stars.GetValue() == 0) continue;
            std::printf("%s board %d:%s%s score %d stars %d\n", name.c_str(), i, unlocked ? " unlocked" : "",
                        passed ? " passed" : "", u.BestScore.GetValue(), u.Stars.GetValue());
        }
    }
    return 0;
}
