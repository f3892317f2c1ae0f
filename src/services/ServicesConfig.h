#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/CloudStore.h"
#include "services/LevelMode.h"

namespace tessera::services {

// The game's own names of its five leaderboards; the account's identifiers for
// them come from the configuration file.
inline constexpr std::string_view LEADER_SCORE = "LeaderScore";
inline constexpr std::string_view NON_ROTATABLE_LEADER_SCORE = "NonRotatableLeaderScore";
inline constexpr std::string_view ROTATABLE_LEADER_SCORE = "RotatableLeaderScore";
inline constexpr std::string_view NON_ROTATABLE_TIMED_LEADER_SCORE = "NonRotatableTimedLeaderScore";
inline constexpr std::string_view ROTATABLE_TIMED_LEADER_SCORE = "RotatableTimedLeaderScore";

// None for a value outside the four modes.
std::optional<std::string_view> LeaderboardNameFor(LevelMode mode);

struct CloudVariableDeclaration {
    std::string name;
    CloudVariable defaultValue;
};

struct GameServicesSettings {
    std::string applicationId;
    std::map<std::string, std::string, std::less<>> leaderboardIds;  // game name -> account identifier
    std::vector<CloudVariableDeclaration> cloudVariables;

    // Empty when the name is not configured.
    std::string LeaderboardId(std::string_view leaderboardName) const;
};

struct AdsSettings {
    std::string applicationId;
    std::string rewardedAdUnitId;
    std::vector<std::string> testDeviceIds;
    bool failLoads = false;          // shows the "not available" path and the retry pauses
    double loadSeconds = 0.5;        // how long the local advertisement takes to "arrive"
    double cardSeconds = 5.0;        // length of the local rewarded card
    std::string rewardType = "coins";
    int64_t rewardAmount = 50;
};

struct ServicesConfigResult;

// Account identifiers and platform settings, read from one file
// (assets/config/services.json) so that no identifier lives in the code.
struct ServicesConfig {
    GameServicesSettings gameServices;
    AdsSettings advertising;

    static ServicesConfigResult Parse(std::string_view json);
    static ServicesConfigResult Load(const std::filesystem::path& file);
};

struct ServicesConfigResult {
    std::optional<ServicesConfig> config;
    std::string error;  // says what is wrong when config is empty
};

}  // namespace tessera::services
