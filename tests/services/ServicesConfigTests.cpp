/*
 * Holds the shipped services configuration to two promises: as it stands it loads with its
 * leaderboards, variables and ad unit filled in, and with one thing broken it is refused with an
 * error text. The broken cases start from the real file, so whatever else they contain is already
 * known to be accepted. Load takes a path while Parse takes text, which lets each case do its
 * damage in memory and leave the file on disk alone.
 */
#include "services/ServicesConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tessera::services {
namespace {

const char* SHIPPED = TESSERA_ASSETS_DIR "/config/services.json";

TEST(ServicesConfig, ShippedFileNamesEveryLeaderboardAndVariable) {
    const ServicesConfigResult loaded = ServicesConfig::Load(SHIPPED);
    ASSERT_TRUE(loaded.config.has_value()) << loaded.error;
    const ServicesConfig& config = *loaded.config;
    // Walks LEVEL_MODES, so a mode added there is checked here without an edit.
    for (LevelMode mode : LEVEL_MODES) EXPECT_FALSE(config.gameServices.LeaderboardId(*LeaderboardNameFor(mode)).empty());
    EXPECT_FALSE(config.gameServices.LeaderboardId(LEADER_SCORE).empty());
    EXPECT_EQ(config.gameServices.cloudVariables.size(), 6u);
    EXPECT_FALSE(config.advertising.rewardedAdUnitId.empty());
    EXPECT_FALSE(config.advertising.failLoads);
}

// Each case breaks one thing in the shipped file.
struct Breakage {
    const char* what;
    // Edits the parsed document in place before it is turned back into text for Parse.
    std::function<void(nlohmann::json&)> apply;
};

void PrintTo(const Breakage& param, std::ostream* out) { *out << param.what; }


class ServicesConfigBroken : public ::testing::TestWithParam<Breakage> {};

TEST_P(ServicesConfigBroken, IsRefusedWithAReason) {
    std::ifstream in(SHIPPED);
    // Read afresh for each case, so one breakage never carries over into the next.
    nlohmann::json json = nlohmann::json::parse(in);
    GetParam().apply(json);
    const ServicesConfigResult result = ServicesConfig::Parse(json.dump());
    EXPECT_FALSE(result.config.has_value());
    EXPECT_FALSE(result.error.empty());
}

// The cases reach cloud variables by position, 0 and 1, so reordering them in the shipped file
// changes what is being broken.
INSTANTIATE_TEST_SUITE_P(
    Files, ServicesConfigBroken,
    ::testing::Values(
        Breakage{"missing_leaderboard", [](auto& j) { j["gameServices"]["leaderboards"].erase("RotatableLeaderScore"); }},
        Breakage{"empty_unit", [](auto& j) { j["advertising"]["rewardedAdUnitId"] = ""; }},
        Breakage{"unknown_kind", [](auto& j) { j["gameServices"]["cloudVariables"][0]["kind"] = "float"; }},
        Breakage{"negative_default", [](auto& j) { j["gameServices"]["cloudVariables"][0]["default"] = -1; }},
        Breakage{"fail_loads_text", [](auto& j) { j["advertising"]["failLoads"] = "yes"; }},
        Breakage{"coins_as_text", [](auto& j) { j["gameServices"]["cloudVariables"][0] = {{"name", "Coins"}, {"kind", "text"}}; }},
        Breakage{"progress_missing", [](auto& j) { j["gameServices"]["cloudVariables"].erase(1); }},
        Breakage{"no_advertising", [](auto& j) { j.erase("advertising"); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tessera::services
