/*
 * Runs GameProgress against a fake cloud that keeps numbers and texts in maps and counts its
 * saves. The tests change progress through its methods or write records directly, then check what
 * is in memory, what reached the cloud and which events were raised. Saving depends on a load
 * having come first, so the fixture loads once before each test, and the last test does without
 * it.
 */
#include "services/GameProgress.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "services/CloudVariableNames.h"
#include "services/ProgressCodec.h"

namespace tessera::services {
namespace {

using test::FakeGameServices;

// A progress that has read its (empty) cloud variables once, with every event recorded.
class GameProgressTest : public ::testing::Test {
protected:
    // Subscribing comes before the load, so the load raises Loaded once here; the counter is then
    // set back to zero and tests count only their own loads. Loading raises no coin event, so
    // coinChanges needs no reset.
    GameProgressTest() {
        progress.Loaded.Subscribe([this] { ++loadedEvents; });
        progress.CoinsChanged.Subscribe([this](SafeInt change) { coinChanges.push_back(change.GetValue()); });
        EXPECT_TRUE(progress.LoadCloudData(true));
        loadedEvents = 0;
    }

    // Declared before progress, which is given its address, so it is built first and destroyed
    // last.
    FakeGameServices cloud;
    GameProgress progress{&cloud};
    int loadedEvents = 0;
    std::vector<int> coinChanges;
};

TEST_F(GameProgressTest, FirstRunStartsFromDefaults) {
    for (LevelMode mode : LEVEL_MODES) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_FALSE(progress.IsLevelLocked(0, mode));
        EXPECT_GT(progress.GetRecord(0, mode)->Unlocked.GetValue(), 0);
        for (int board = 1; board < LEVEL_COUNT; ++board) EXPECT_TRUE(progress.IsLevelLocked(board, mode));
        for (int board = 0; board < LEVEL_COUNT; ++board) EXPECT_FALSE(progress.IsLevelPassed(board, mode));
        EXPECT_EQ(progress.GetScore(mode), 0);
        EXPECT_EQ(progress.GetStarCount(mode), 0);
    }
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 100);
    EXPECT_EQ(progress.GetGameData().AvatarIndex, 0u);
}

TEST_F(GameProgressTest, BoardZeroIsNeverLocked) {
    // An Unlocked value of 0 means locked on any other board; board 0 must stay open even when its
    // stored record says otherwise.
    progress.GetRecord(0, LevelMode::Hard)->Unlocked = SafeInt(0);
    EXPECT_FALSE(progress.IsLevelLocked(0, LevelMode::Hard));
}

TEST_F(GameProgressTest, OutOfRangeBoardsAndModesAreIgnored) {
    const auto badMode = static_cast<LevelMode>(4);
    EXPECT_EQ(progress.GetRecord(0, badMode), nullptr);
    EXPECT_EQ(progress.GetRecords(badMode), nullptr);
    // Boards run from 0 to 47, so 48 and -1 are the nearest values outside on either side.
    EXPECT_EQ(progress.GetRecord(48, LevelMode::Normal), nullptr);
    EXPECT_EQ(progress.GetRecord(-1, LevelMode::Normal), nullptr);
    progress.PassLevel(48, LevelMode::Normal);
    progress.UnlockLevel(-1, LevelMode::Normal);
    progress.UnlockNextLevel(badMode, 3);
    EXPECT_EQ(progress.GetScore(badMode), 0);
}

struct Finish {
    LevelMode mode;
    int board;
    int unlocked;  // board that becomes unlocked, -1 for none
};

// "mode 1, board 5, unlocks 6" instead of the struct's bytes when a case fails.
void PrintTo(const Finish& f, std::ostream* out) {
    *out << "mode " << static_cast<int>(f.mode) << ", board " << f.board << ", unlocks " << f.unlocked;
}

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class FinishingABoard : public GameProgressTest, public ::testing::WithParamInterface<Finish> {};

TEST_P(FinishingABoard, PassesItAndUnlocksOnlyTheNextInItsMode) {
    const Finish finish = GetParam();
    progress.UnlockNextLevel(finish.mode, finish.board);
    for (LevelMode mode : LEVEL_MODES) {
        for (int board = 0; board < LEVEL_COUNT; ++board) {
            const bool played = mode == finish.mode;
            EXPECT_EQ(progress.IsLevelPassed(board, mode), played && board == finish.board) << board;
            // For Hard 5, which unlocks 6, only boards 0 and 6 of Hard are open. Board 5 itself
            // stays locked though passed, as finishing does not unlock the board played. With -1
            // no board matches, so only board 0 is open.
            EXPECT_EQ(progress.IsLevelLocked(board, mode), board != 0 && !(played && board == finish.unlocked))
                << board;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, FinishingABoard,
                         ::testing::Values(Finish{LevelMode::Normal, 0, 1}, Finish{LevelMode::Hard, 5, 6},
                                           Finish{LevelMode::NormalTimed, 46, 47},
                                           Finish{LevelMode::HardTimed, 47, -1}));

TEST_F(GameProgressTest, FinishingTwiceKeepsThePassMarker) {
    progress.UnlockNextLevel(LevelMode::Normal, 0);
    const SafeInt first = progress.GetRecord(0, LevelMode::Normal)->Passed;
    const SafeInt unlocked = progress.GetRecord(1, LevelMode::Normal)->Unlocked;
    progress.UnlockNextLevel(LevelMode::Normal, 0);
    // Compares the stored Value, not the number it stands for, so writing the marker again in
    // another stored form would also fail.
    EXPECT_EQ(progress.GetRecord(0, LevelMode::Normal)->Passed.Value, first.Value);
    EXPECT_EQ(progress.GetRecord(1, LevelMode::Normal)->Unlocked.Value, unlocked.Value);
}

TEST_F(GameProgressTest, MarkersHoldOneToNinetyNine) {
    for (int i = 0; i < 300; ++i) {
        progress.PassLevel(3, LevelMode::Normal);
        const int marker = progress.GetRecord(3, LevelMode::Normal)->Passed.GetValue();
        // Zero must not occur, because a Passed above zero is what tells a passed board from one
        // not passed.
        ASSERT_GE(marker, 1);
        ASSERT_LE(marker, 99);
    }
}

TEST_F(GameProgressTest, SumsLeaveOutNegativeValues) {
    LevelRecords& hard = *progress.GetRecords(LevelMode::Hard);
    hard[0].BestScore = SafeInt(4000);
    hard[1].BestScore = SafeInt(-300);
    hard[2].BestScore = SafeInt(2500);
    hard[0].Stars = SafeInt(5);
    hard[1].Stars = SafeInt(-2);
    progress.GetRecord(7, LevelMode::Normal)->BestScore = SafeInt(100);
    progress.GetRecord(7, LevelMode::Normal)->Stars = SafeInt(1);
    // 4000 + 2500 is 6500; counting the -300 would give 6200. The stars stay 5, not 3. The totals
    // then add the 100 points and 1 star from Normal.
    EXPECT_EQ(progress.GetScore(LevelMode::Hard), 6500);
    EXPECT_EQ(progress.GetStarCount(LevelMode::Hard), 5);
    EXPECT_EQ(progress.GetTotalScore(), 6600);
    EXPECT_EQ(progress.GetTotalStarCount(), 6);
}

TEST_F(GameProgressTest, SumsOfHugeStoredValuesDoNotOverflow) {
    for (LevelRecord& levelRecord : *progress.GetRecords(LevelMode::Normal)) levelRecord.BestScore = SafeInt(INT32_MAX);
    // Two such records already exceed 32 bits, so the sum has to stop at INT32_MAX instead of
    // wrapping to a negative score.
    EXPECT_EQ(progress.GetScore(LevelMode::Normal), INT32_MAX);
}

TEST_F(GameProgressTest, CoinChangesAreAnnouncedAndSaved) {
    progress.AddCoins(SafeInt(50));
    // Starts from the default 100: 100 + 50 is 150, then 150 - 20 is 130. Each change is saved at
    // once, hence two saves.
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 150);
    EXPECT_TRUE(progress.TakeCoins(SafeInt(20)));
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 130);
    EXPECT_EQ(coinChanges, (std::vector<int>{50, -20}));
    EXPECT_EQ(cloud.saves, 2);
    EXPECT_EQ(cloud.texts.count(std::string(NON_ROTATABLE_PROGRESS_VARIABLE)), 0u);  // coins save only coins
}

TEST_F(GameProgressTest, CoinsNeverGoBelowZero) {
    // One coin more than the balance is refused whole, not cut down to 100. Neither this nor the
    // -500 raises an event, so the list at the end holds only the -100 that empties the balance.
    EXPECT_FALSE(progress.TakeCoins(SafeInt(101)));
    progress.AddCoins(SafeInt(-500));
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 100);
    EXPECT_TRUE(progress.TakeCoins(SafeInt(100)));
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 0);
    EXPECT_EQ(coinChanges, (std::vector<int>{-100}));
}

TEST_F(GameProgressTest, SaveWritesEveryModeAndTheAvatarButNotCoins) {
    progress.UnlockNextLevel(LevelMode::HardTimed, 0);
    progress.GetGameData().AvatarIndex = 3;
    progress.SaveGameData();
    EXPECT_EQ(cloud.saves, 1);
    EXPECT_EQ(cloud.numbers[std::string(AVATAR_INDEX_VARIABLE)], 3);
    // Looked up with count, as operator[] would add the missing entry.
    EXPECT_EQ(cloud.numbers.count(std::string(COINS_VARIABLE)), 0u);
    for (LevelMode mode : LEVEL_MODES) {
        const auto read = ProgressCodec::Decode(cloud.texts[std::string(ProgressVariableName(mode))]);
        ASSERT_TRUE(read.has_value());
        // All four texts are written even though one mode changed; the other three must decode to
        // records with board 0 not passed.
        EXPECT_EQ((*read)[0].Passed.GetValue() > 0, mode == LevelMode::HardTimed);
    }
}

TEST_F(GameProgressTest, LoadReplacesTheRecordsAndRaisesOnlyTheLoadEvent) {
    LevelRecords stored = GameProgress::DefaultRecords();
    // FromStored takes the two stored parts, and the value is their difference: 40 - 37 is 3, as
    // checked below.
    stored[9].BestScore = SafeInt::FromStored(37, 40);
    cloud.texts[std::string(ROTATABLE_PROGRESS_VARIABLE)] = ProgressCodec::Encode(stored);
    cloud.numbers[std::string(COINS_VARIABLE)] = 260;
    cloud.numbers[std::string(AVATAR_INDEX_VARIABLE)] = 2;
    const GameData* address = &progress.GetGameData();

    EXPECT_TRUE(progress.LoadCloudData(false));
    EXPECT_EQ(loadedEvents, 1);
    // The balance went from 100 to 260, yet loading is not a change of coins, so a listener to
    // CoinsChanged must read the balance again on Loaded.
    EXPECT_TRUE(coinChanges.empty());
    // The data is replaced in place, so references taken from GetGameData before a load stay good.
    EXPECT_EQ(&progress.GetGameData(), address);
    EXPECT_EQ(progress.GetRecord(9, LevelMode::Hard)->BestScore.GetValue(), 3);
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 260);
    EXPECT_EQ(progress.GetGameData().AvatarIndex, 2u);
}

TEST_F(GameProgressTest, ATextThatCannotBeReadCostsOnlyItsOwnMode) {
    LevelRecords good = GameProgress::DefaultRecords();
    good[0].BestScore = SafeInt(999);
    cloud.texts[std::string(NON_ROTATABLE_PROGRESS_VARIABLE)] = ProgressCodec::Encode(good);
    // Only this one of the four modes gets a text the codec refuses. The load still returns true
    // and raises Loaded, and the trouble is told through SaveProblem, which names the mode.
    cloud.texts[std::string(ROTATABLE_TIMED_PROGRESS_VARIABLE)] = "not progress";
    cloud.numbers[std::string(COINS_VARIABLE)] = 700;

    // This platform cannot set the text aside, so it is kept and the mode plays from memory.
    EXPECT_TRUE(progress.LoadCloudData(true));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(progress.GetScore(LevelMode::Normal), 999);
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 700);
    ASSERT_TRUE(progress.SaveProblem().has_value());
    EXPECT_NE(progress.SaveProblem()->find("Hard Timed"), std::string::npos) << *progress.SaveProblem();

    // The other modes and the coins are saved as before; the refused text stays.
    progress.UnlockNextLevel(LevelMode::Hard, 0);
    progress.UnlockNextLevel(LevelMode::HardTimed, 0);
    progress.AddCoins(SafeInt(50));
    progress.SaveGameData();
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 750);
    // Saving skips this mode, because writing the records in memory would destroy the only copy of
    // the text that could not be read.
    EXPECT_EQ(cloud.texts[std::string(ROTATABLE_TIMED_PROGRESS_VARIABLE)], "not progress");
    const auto hard = ProgressCodec::Decode(cloud.texts[std::string(ROTATABLE_PROGRESS_VARIABLE)]);
    ASSERT_TRUE(hard.has_value());
    EXPECT_GT((*hard)[0].Passed.GetValue(), 0);
    EXPECT_TRUE(progress.IsLevelPassed(0, LevelMode::HardTimed));  // in memory
}

// Builds its own progress, since the fixture has already loaded. Before the first load the cloud
// may hold progress not yet read, and saving would replace it with defaults. Coins still change in
// memory, 100 + 50, and the default locks apply.
TEST(GameProgress, SavesWaitForTheFirstLoad) {
    FakeGameServices cloud;
    GameProgress progress(&cloud);
    progress.AddCoins(SafeInt(50));
    progress.SaveGameData();
    EXPECT_EQ(cloud.saves, 0);
    EXPECT_EQ(progress.GetCoinBalance().Count.GetValue(), 150);
    EXPECT_FALSE(progress.IsLevelLocked(0, LevelMode::Normal));
    EXPECT_TRUE(progress.IsLevelLocked(1, LevelMode::Normal));
}

}  // namespace
}  // namespace tessera::services
