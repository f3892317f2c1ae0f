/*
 * Submits a player's best scores through LeaderboardsManager and compares the recorded (board,
 * value) pairs, order included. The fixture points the static manager at a fake cloud and a table
 * of board ids, fills three best scores, and detaches the manager again when the test ends.
 */
#include "services/LeaderboardsManager.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace tessera::services {
namespace {

class LeaderboardsTest : public ::testing::Test {
protected:
    LeaderboardsTest() {
        for (auto [name, id] : {std::pair{LEADER_SCORE, "all"}, {NON_ROTATABLE_LEADER_SCORE, "normal"},
                                {ROTATABLE_LEADER_SCORE, "hard"}, {NON_ROTATABLE_TIMED_LEADER_SCORE, "normal-timed"},
                                {ROTATABLE_TIMED_LEADER_SCORE, "hard-timed"}}) {
            settings.leaderboardIds.emplace(name, id);
        }
        LeaderboardsManager::Configure(&cloud, &settings);
        // Hard adds up to 6000 + 4199 = 10199; with Normal's 4027 the total is 14226.
        progress.GetRecord(0, LevelMode::Hard)->BestScore = SafeInt(6000);
        progress.GetRecord(1, LevelMode::Hard)->BestScore = SafeInt(4199);
        progress.GetRecord(0, LevelMode::Normal)->BestScore = SafeInt(4027);
    }
    // The manager was given pointers to members, and this body runs before those members are
    // destroyed.
    ~LeaderboardsTest() override { LeaderboardsManager::Configure(nullptr, nullptr); }

    test::FakeGameServices cloud;
    GameServicesSettings settings;
    GameProgress progress{&cloud};
};

TEST_F(LeaderboardsTest, ModeSumGoesToItsBoardAndTheTotalToTheMainOne) {
    LeaderboardsManager::SubmitScoreToLeaderboard(progress, LevelMode::Hard);
    EXPECT_EQ(cloud.submitted, (std::vector<std::pair<std::string, int64_t>>{{"hard", 10199}, {"all", 14226}}));
}

TEST_F(LeaderboardsTest, ModeOutsideTheFourSubmitsOnlyTheTotal) {
    // No board id belongs to 7.
    LeaderboardsManager::SubmitScoreToLeaderboard(progress, static_cast<LevelMode>(7));
    EXPECT_EQ(cloud.submitted, (std::vector<std::pair<std::string, int64_t>>{{"all", 14226}}));
}

}  // namespace
}  // namespace tessera::services
