/*
 * Runs GameDataManager and AdsManager on a headless engine over real data folders and checks what
 * reaches the balance, the storage and the messages for the parent. ServicesRun builds the
 * platforms, the engine and the object carrying both components, and FramesUntil alternates
 * between waiting for the platforms and running a frame until a condition holds. Events and the
 * board index callback are static, shared by the whole process, so subscribers drop their tokens
 * and a run clears the callback when it ends. Two runs in turn on one folder stand for a restart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/DataNotices.h"
#include "services/AdsManager.h"
#include "services/CloudVariableNames.h"
#include "services/GameDataManager.h"
#include "services/PlatformServices.h"
#include "services/ProgressCodec.h"

namespace tessera::services {
namespace {

using test::TempDir;

// One run of the program's services over a data folder: an engine, the local
// platforms, and the two single-instance components on a persistent object.
class ServicesRun {
public:
    ServicesRun(const std::filesystem::path& dataDir, const std::filesystem::path& configFile) {
        std::string error;
        services = PlatformServices::Create({dataDir, configFile, false}, error);
        EXPECT_TRUE(services) << error;
        engine::HeadlessPlatform::Options options;
        options.dataDir = dataDir.string();
        engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(options));
        {
            engine::BuildScope scope;
            services->Start();
            auto* object = engine::GameObject::Create("Managers");
            gameData = object->AddComponent<GameDataManager>();
            gameData->isPersistant = true;
            ads = object->AddComponent<AdsManager>();
            ads->isPersistant = true;
        }
        // Read at the time of each call, so changing boardIndex is enough to move the game to
        // another board.
        GameDataManager::currentBoardIndex = [this] { return boardIndex; };
    }
    ~ServicesRun() {
        // The static callback holds a pointer to this run and must not outlive it. Runs may follow
        // each other but not overlap, since the end of one would clear the callback of the other.
        GameDataManager::currentBoardIndex = nullptr;
        engine.reset();  // the components let go of the platforms first
    }

    // The platforms answer from their own threads: each frame comes once
    // they have answered what the last one asked, so no clock is waited on.
    bool FramesUntil(const std::function<bool()>& done) {
        // A condition that already holds runs no frame. After 50 frames the answer is false, so a
        // platform that never answers fails the test and does not hang it.
        for (int frame = 0; frame < 50 && !done(); ++frame) {
            services->WaitIdle();
            engine->RunFrame();
        }
        return done();
    }

    // What the game scene does when a board is covered.
    void FinishBoard(LevelMode mode, int board, int score, int stars) {
        // Set before UnlockNextLevel, which is given only the mode and gets the board through
        // currentBoardIndex.
        boardIndex = board;
        gameData->UnlockNextLevel(mode);
        LevelRecord* levelRecord = gameData->GetRecord(board, mode);
        // Score and stars only ever rise: replaying a board with 4027 stored and scoring 3000
        // leaves 4027.
        levelRecord->BestScore = SafeInt(std::max(levelRecord->BestScore.GetValue(), score));
        if (levelRecord->Stars.GetValue() < stars) levelRecord->Stars = SafeInt(stars);
        // Comes last, because the record is changed in place and the save must include the new
        // score and stars.
        gameData->SaveGameData();
    }

    std::unique_ptr<PlatformServices> services;
    std::unique_ptr<engine::Engine> engine;
    // Not owned here; both components belong to the engine's object and are gone once the engine
    // is reset.
    GameDataManager* gameData = nullptr;
    AdsManager* ads = nullptr;
    int boardIndex = 0;
};

// The shipped configuration, with advertisements that arrive at once.
std::filesystem::path QuickConfig(const std::filesystem::path& folder) {
    std::ifstream in(TESSERA_ASSETS_DIR "/config/services.json");
    nlohmann::json json = nlohmann::json::parse(in);
    // Only the waiting time is replaced; everything else stays as shipped, and the changed copy
    // goes to another folder.
    json["advertising"]["loadSeconds"] = 0;
    const std::filesystem::path file = folder / "services.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(file) << json.dump();
    return file;
}

class ServicesComponentsTest : public ::testing::Test {
protected:
    TempDir config;
    TempDir data;
    // Must stay below config, whose path it needs while the members are built.
    std::filesystem::path configFile = QuickConfig(config.Path());
};

TEST_F(ServicesComponentsTest, ProgressOfTwoRunsOnOneFolderContinues) {
    {
        ServicesRun run(data.Path(), configFile);
        int loads = 0;
        const auto token = GameDataManager::OnGameDataLoaded.Subscribe([&] { ++loads; });
        ASSERT_TRUE(run.FramesUntil([&] { return loads > 0; }));
        GameDataManager::OnGameDataLoaded.Unsubscribe(token);
        run.FinishBoard(LevelMode::Normal, 0, 4027, 5);

        // Decodes the text held by the game services, not the manager's own records, so the
        // encoding and the save are checked too.
        const auto stored = ProgressCodec::Decode(run.services->GameServices().GetText(NON_ROTATABLE_PROGRESS_VARIABLE));
        ASSERT_TRUE(stored.has_value());
        EXPECT_GT((*stored)[0].Passed.GetValue(), 0);
        EXPECT_EQ((*stored)[0].BestScore.GetValue(), 4027);
        EXPECT_EQ((*stored)[0].Stars.GetValue(), 5);
        EXPECT_GT((*stored)[1].Unlocked.GetValue(), 0);
    }
    ServicesRun second(data.Path(), configFile);
    EXPECT_TRUE(second.gameData->IsLevelLocked(1, LevelMode::Normal));  // defaults until the load
    // Board 1 is locked by default, so seeing it open proves that the first run's progress was
    // loaded.
    ASSERT_TRUE(second.FramesUntil([&] { return !second.gameData->IsLevelLocked(1, LevelMode::Normal); }));
    EXPECT_EQ(second.gameData->GetCoinBalance().Count.GetValue(), 100);
    second.FinishBoard(LevelMode::Normal, 1, 3000, 4);
    EXPECT_FALSE(second.gameData->IsLevelLocked(2, LevelMode::Normal));
    // 4027 from the first run on board 0 plus 3000 on board 1.
    EXPECT_EQ(second.gameData->GetScore(LevelMode::Normal), 7027);
}

TEST_F(ServicesComponentsTest, WatchedAdvertisementAddsFiftyCoinsOnce) {
    ServicesRun run(data.Path(), configFile);
    std::optional<LocalAdsPlatform::Card> card;
    run.services->Ads().SetCardPresenter([&](LocalAdsPlatform::Card shown) { card = std::move(shown); });
    std::vector<int> changes;
    const auto token = GameDataManager::OnCoinBalanceChanged.Subscribe([&](SafeInt c) { changes.push_back(c.GetValue()); });

    // Waits for both, so that the starting balance is settled before a reward is added to it.
    ASSERT_TRUE(run.FramesUntil([&] { return run.gameData->IsInStepWithStorage() && run.ads->IsRewardedVideoReady(); }));
    run.ads->ShowRewardedVideo();
    ASSERT_TRUE(card.has_value());
    card->onEarned();
    // Gives a payment made too early three frames in which to show itself.
    run.engine->RunFrames(3);
    EXPECT_TRUE(changes.empty());  // nothing before the card is closed
    card->onClosed();
    ASSERT_TRUE(run.FramesUntil([&] { return !changes.empty(); }));
    // More frames after the first payment, to catch a second one.
    run.engine->RunFrames(3);
    EXPECT_EQ(changes, std::vector<int>{50});
    // The starting 100 plus 50, checked in memory and then in the game services.
    EXPECT_EQ(run.gameData->GetCoinBalance().Count.GetValue(), 150);
    EXPECT_EQ(run.services->GameServices().GetCurrency(COINS_VARIABLE), 150);
    // The handler refers to the local list, which the static event would outlive.
    GameDataManager::OnCoinBalanceChanged.Unsubscribe(token);
}

TEST_F(ServicesComponentsTest, SecondPersistentCopyNeitherLoadsNorPays) {
    ServicesRun run(data.Path(), configFile);
    GameDataManager* second = nullptr;
    {
        engine::BuildScope scope;
        second = engine::GameObject::Create("Copy")->AddComponent<GameDataManager>();
        second->isPersistant = true;
    }
    EXPECT_EQ(GameDataManager::Instance(), run.gameData);
    // Raised directly, without an advertisement, so any manager listening would add 50. The first
    // goes from 100 to 150 and the copy must stay at its default 100.
    AdsManager::OnRewarded.Invoke(SafeInt(50));
    EXPECT_EQ(run.gameData->GetCoinBalance().Count.GetValue(), 150);
    EXPECT_EQ(second->GetCoinBalance().Count.GetValue(), 100);
}

TEST_F(ServicesComponentsTest, ASaveProblemIsToldToTheParentOncePerRun) {
    // A file where the data folder should be: nothing can be kept.
    const std::filesystem::path blocked = data.Path() / "blocked";
    // With a file at this path no folder can be created beneath it, so the store has nowhere to
    // go.
    std::ofstream(blocked) << "not a folder";
    {
        ServicesRun run(blocked / "data", configFile);
        EXPECT_FALSE(run.gameData->TakeSaveProblemMessage().has_value());  // nothing read yet, nothing known
        // Loading still completes without a usable folder, so being in step does not mean that
        // anything can be kept.
        ASSERT_TRUE(run.FramesUntil([&] { return run.gameData->IsInStepWithStorage(); }));
        run.FinishBoard(LevelMode::Normal, 0, 900, 3);
        EXPECT_TRUE(run.gameData->IsLevelPassed(0, LevelMode::Normal));  // play goes on in memory
        const std::optional<std::string> message = run.gameData->TakeSaveProblemMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_TRUE(message->starts_with("PROGRESS CANNOT BE SAVED. ")) << *message;
        EXPECT_NE(message->find((blocked / "data").string()), std::string::npos) << *message;
        // Taking the message uses it up; the same problem gives no second one in this run.
        EXPECT_FALSE(run.gameData->TakeSaveProblemMessage().has_value());
    }
}

// Whatever was set aside at the start (here a store that is not ours) is
// said once, with where it is kept.
TEST_F(ServicesComponentsTest, FilesSetAsideAreToldToTheParentOnceWithWhereTheyAre) {
    // The notices are shared by the process, so those left by an earlier test would otherwise end
    // up in this message.
    engine::DataNotices::Clear();
    std::ofstream(data.Path() / CloudStore::FILE_NAME) << "not a database at all, but perhaps someone's";
    ServicesRun run(data.Path(), configFile);
    ASSERT_TRUE(run.FramesUntil([&] { return run.gameData->IsInStepWithStorage(); }));
    const std::optional<std::string> message = run.gameData->TakeSaveProblemMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->starts_with("A FILE THAT COULD NOT BE READ WAS KEPT ASIDE:")) << *message;
    // Looks for the full path and the start of the added ending; what follows it is left open.
    EXPECT_NE(message->find((data.Path() / CloudStore::FILE_NAME).string() + ".broken-"), std::string::npos) << *message;
    EXPECT_FALSE(run.gameData->TakeSaveProblemMessage().has_value());
}

}  // namespace
}  // namespace tessera::services
