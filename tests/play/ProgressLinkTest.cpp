// A whole level played by the demo on the real scene records itself through
// the progress link in the run's GameDataManager: what reaches the cloud
// variables and the leaderboards is what the finished level asked for.
#include <utility>
#include <vector>

#include "../services/TestSupport.h"
#include "PlayFixture.h"
#include "harness/Autoplay.h"
#include "harness/ScriptedInput.h"
#include "services/CloudVariableNames.h"
#include "services/GameDataManager.h"
#include "services/LeaderboardsManager.h"
#include "services/ProgressCodec.h"

namespace {

using core::LevelMode;
using tessera::services::GameDataManager;
using tessera::services::GameProgress;
using tessera::services::LeaderboardsManager;
using tessera::services::ProgressCodec;
using tessera::services::SafeInt;
using tessera::services::LevelRecords;

constexpr std::string_view NORMAL_PROGRESS = tessera::services::ProgressVariableName(LevelMode::Normal);

class ProgressLinkTest : public PlayTest {
protected:
    ProgressLinkTest() {
        settings.leaderboardIds = {{"LeaderScore", "all"}, {"NonRotatableLeaderScore", "normal"}};
        LeaderboardsManager::Configure(&cloud, &settings);
        GameDataManager::currentBoardIndex = [] { return ui::Level::Instance()->BoardIndex(); };
        engine::BuildScope scope;
        data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        data->gameServices = &cloud;
        data->isPersistant = true;
    }
    ~ProgressLinkTest() override {
        eng.reset();  // its GameDataManager lets go of the fake platform below before it goes
        LeaderboardsManager::Configure(nullptr, nullptr);
        GameDataManager::currentBoardIndex = nullptr;
    }

    // What the platform's load would bring: board 0 of Normal already played.
    void LoadStored(int best, int stars) {
        LevelRecords stored = GameProgress::DefaultRecords();
        stored[0].BestScore = SafeInt(best);
        stored[0].Stars = SafeInt(stars);
        cloud.texts[std::string(NORMAL_PROGRESS)] = ProgressCodec::Encode(stored);
        cloud.submitted.clear();
        cloud.saves = 0;
        ASSERT_TRUE(data->LoadCloudData(true));
    }

    struct Finish {
        int score = -1, stars = -1, oldBest = -1;
    };
    // Board 0 of Normal played by the demo; `hints` lowers its score and stars.
    Finish PlayBoard0(int hints) {
        harness::Autoplay autoplay(harness::ScriptedInput::Install()->Sink());
        Finish finish;
        const auto token = play::BlockGame::OnGameCompleted.Subscribe(
            [&](int score, int stars, int oldBest) { finish = {score, stars, oldBest}; });
        if (StartLevel(0, LevelMode::Normal)) {
            game->HintCount = hints;
            eng->UpdateUntil(60 * 60 * 5, [&] { return game->GetGameState() != core::GameState::Running; });
        }
        play::BlockGame::OnGameCompleted.Unsubscribe(token);
        return finish;
    }

    tessera::services::test::FakeGameServices cloud;
    tessera::services::GameServicesSettings settings;
    GameDataManager* data = nullptr;
};

TEST_F(ProgressLinkTest, AFinishedBoardIsPassedUnlocksTheNextKeepsItsBestsSavesAndIsSubmitted) {
    struct Case {
        const char* name;
        int storedBest, storedStars, hints;
        bool bestKept, starsKept;  // the stored value stays, else the level's own
    };
    const std::vector<Case> cases = {
        {"first finish", 0, 0, 0, false, false},
        {"a lower score keeps the best", 999999, 0, 0, true, false},
        {"fewer stars keep the stored ones", 0, 5, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadStored(c.storedBest, c.storedStars);
        const Finish finish = PlayBoard0(c.hints);
        ASSERT_GE(finish.score, 0) << "the level did not finish";
        EXPECT_EQ(finish.oldBest, c.storedBest);
        // Each case must really beat or fall short of what was stored.
        EXPECT_EQ(finish.score < c.storedBest, c.bestKept) << finish.score;
        EXPECT_EQ(finish.stars < c.storedStars, c.starsKept) << finish.stars;

        // Saved, and read back through the game's own decoder.
        EXPECT_GE(cloud.saves, 1);
        const auto saved = ProgressCodec::Decode(cloud.texts[std::string(NORMAL_PROGRESS)]);
        ASSERT_TRUE(saved.has_value());
        const int best = c.bestKept ? c.storedBest : finish.score;
        const int stars = c.starsKept ? c.storedStars : finish.stars;
        EXPECT_GT((*saved)[0].Passed.GetValue(), 0);
        EXPECT_EQ((*saved)[0].BestScore.GetValue(), best);
        EXPECT_EQ((*saved)[0].Stars.GetValue(), stars);
        EXPECT_GT((*saved)[1].Unlocked.GetValue(), 0);
        EXPECT_EQ((*saved)[1].Passed.GetValue(), 0);
        EXPECT_EQ((*saved)[2].Unlocked.GetValue(), 0);

        // After the save: the mode's sum to its board, the sum of all modes to the main one.
        const std::vector<std::pair<std::string, int64_t>> submitted = {{"normal", best}, {"all", best}};
        EXPECT_EQ(cloud.submitted, submitted);
    }
}

}  // namespace
