/*
 * Finishes levels and moves coins through GameProgress, then looks at the places where the result
 * must show: the records in memory, the events raised, and the numbers, texts and save count of a
 * fake cloud. The fixture loads once first, because nothing is saved before a load, so its tests
 * start from the defaults with saving enabled. Coin changes reach the cloud by themselves, while
 * levels and the avatar wait for SaveGameData. Tests that load again fill the fake's maps
 * beforehand and use ProgressCodec to write or read the progress texts.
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
    GameProgressTest() {
        // The handlers are attached before the load, so that load is counted too; the counter goes
        // back to 0 below to let each test count from its own first action.
        progress.Loaded.Subscribe([this] { ++loadedEvents; });
        progress.CoinsChanged.Subscribe([this](SafeInt change) { coinChanges.push_back(change.GetValue()); });
        EXPECT_TRUE(progress.LoadCloudData(true));
        loadedEvents = 0;
    }

    // Declared before progress, which is built with its address, and therefore also destroyed
    // after it.
    FakeGameServices cloud;
    GameProgress progress{&cloud};
    int loadedEvents = 0;
    std::vector<int> coinChanges;
};

TEST_F(GameProgressTest, FirstRunStartsFromDefaults) {
    for (LevelMode mode : LEVEL_MODES) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_FALSE(progress.JeUzamknutaUroven(0, mode));
        // A marker above 0 means unlocked; the exact number is not fixed, so the test asks for no
        // particular value.
        EXPECT_GT(progress.GetUroven(0, mode)->Odomknuta.GetValue(), 0);
        for (int board = 1; board < LEVEL_COUNT; ++board) EXPECT_TRUE(progress.JeUzamknutaUroven(board, mode));
        for (int board = 0; board < LEVEL_COUNT; ++board) EXPECT_FALSE(progress.JePrejdenaUroven(board, mode));
        EXPECT_EQ(progress.GetSkore(mode), 0);
        EXPECT_EQ(progress.GetPocetHviezdiciek(mode), 0);
    }
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 100);
    EXPECT_EQ(progress.GetGameData().AvatarIndex, 0u);
}

TEST_F(GameProgressTest, BoardZeroIsNeverLocked) {
    // By default this board has a positive marker. Setting it to 0 shows that the answer for board
    // 0 does not come from the marker.
    progress.GetUroven(0, LevelMode::Hard)->Odomknuta = SafeInt(0);
    EXPECT_FALSE(progress.JeUzamknutaUroven(0, LevelMode::Hard));
}

TEST_F(GameProgressTest, OutOfRangeBoardsAndModesAreIgnored) {
    // Boards run from 0 to 47 and the modes stop before 4, so these are the nearest values
    // outside. Lookups answer null and sums 0, and the calls that would change a record must
    // simply return.
    const auto badMode = static_cast<LevelMode>(4);
    EXPECT_EQ(progress.GetUroven(0, badMode), nullptr);
    EXPECT_EQ(progress.GetUrovne(badMode), nullptr);
    EXPECT_EQ(progress.GetUroven(48, LevelMode::Normal), nullptr);
    EXPECT_EQ(progress.GetUroven(-1, LevelMode::Normal), nullptr);
    progress.PrejdiUroven(48, LevelMode::Normal);
    progress.OdomkniUroven(-1, LevelMode::Normal);
    progress.OdomkniNasledujucuUroven(badMode, 3);
    EXPECT_EQ(progress.GetSkore(badMode), 0);
}

struct Finish {
    LevelMode mode;
    int board;
    int unlocked;  // board that becomes unlocked, -1 for none
};

class FinishingABoard : public GameProgressTest, public ::testing::WithParamInterface<Finish> {};

// Goes through all modes and boards, not just the finished one, so a change that spills into a
// neighbour or another mode is noticed. With Hard, 5, 6 the expected result is: board 5 passed,
// board 6 unlocked, board 7 still locked, and board 6 of Normal still locked. Board 5 itself stays
// locked, since passing a board does not unlock it.
TEST_P(FinishingABoard, PassesItAndUnlocksOnlyTheNextInItsMode) {
    const Finish finish = GetParam();
    progress.OdomkniNasledujucuUroven(finish.mode, finish.board);
    for (LevelMode mode : LEVEL_MODES) {
        for (int board = 0; board < LEVEL_COUNT; ++board) {
            const bool played = mode == finish.mode;
            EXPECT_EQ(progress.JePrejdenaUroven(board, mode), played && board == finish.board) << board;
            EXPECT_EQ(progress.JeUzamknutaUroven(board, mode), board != 0 && !(played && board == finish.unlocked))
                << board;
        }
    }
}

// Board 46 unlocks the last one, 47. After 47 there is no next board, and -1 matches no index in
// the loop, so everything but board 0 is expected to stay locked.
INSTANTIATE_TEST_SUITE_P(Boards, FinishingABoard,
                         ::testing::Values(Finish{LevelMode::Normal, 0, 1}, Finish{LevelMode::Hard, 5, 6},
                                           Finish{LevelMode::NormalTimed, 46, 47},
                                           Finish{LevelMode::HardTimed, 47, -1}));

TEST_F(GameProgressTest, FinishingTwiceKeepsThePassMarker) {
    progress.OdomkniNasledujucuUroven(LevelMode::Normal, 0);
    // Copies, not references, so the second finish cannot change what it is compared with. The
    // comparison uses the stored Value field instead of GetValue(), which holds the stored form
    // steady as well as the number it stands for.
    const SafeInt first = progress.GetUroven(0, LevelMode::Normal)->Prejdena;
    const SafeInt unlocked = progress.GetUroven(1, LevelMode::Normal)->Odomknuta;
    progress.OdomkniNasledujucuUroven(LevelMode::Normal, 0);
    EXPECT_EQ(progress.GetUroven(0, LevelMode::Normal)->Prejdena.Value, first.Value);
    EXPECT_EQ(progress.GetUroven(1, LevelMode::Normal)->Odomknuta.Value, unlocked.Value);
}

TEST_F(GameProgressTest, MarkersHoldOneToNinetyNine) {
    // The marker may be any number in the range, so one call would prove little. A 0 must not
    // occur, because it would make a finished board read as unfinished.
    for (int i = 0; i < 300; ++i) {
        progress.PrejdiUroven(3, LevelMode::Normal);
        const int marker = progress.GetUroven(3, LevelMode::Normal)->Prejdena.GetValue();
        ASSERT_GE(marker, 1);
        ASSERT_LE(marker, 99);
    }
}

TEST_F(GameProgressTest, SumsLeaveOutNegativeValues) {
    // A reference to the live records: the assignments below change progress directly, with no
    // load or save between.
    Urovne& hard = *progress.GetUrovne(LevelMode::Hard);
    hard[0].HighSkore = SafeInt(4000);
    hard[1].HighSkore = SafeInt(-300);
    hard[2].HighSkore = SafeInt(2500);
    hard[0].Hviezdicky = SafeInt(5);
    hard[1].Hviezdicky = SafeInt(-2);
    progress.GetUroven(7, LevelMode::Normal)->HighSkore = SafeInt(100);
    progress.GetUroven(7, LevelMode::Normal)->Hviezdicky = SafeInt(1);
    // 4000 + 2500 gives 6500, not the 6200 that would come out if -300 were counted. The Normal
    // board then adds 100 points and 1 star to the totals.
    EXPECT_EQ(progress.GetSkore(LevelMode::Hard), 6500);
    EXPECT_EQ(progress.GetPocetHviezdiciek(LevelMode::Hard), 5);
    EXPECT_EQ(progress.GetTotalSkore(), 6600);
    EXPECT_EQ(progress.GetTotalPocetHviezdiciek(), 6);
}

TEST_F(GameProgressTest, SumsOfHugeStoredValuesDoNotOverflow) {
    for (Uroven& uroven : *progress.GetUrovne(LevelMode::Normal)) uroven.HighSkore = SafeInt(INT32_MAX);
    // Even two such scores exceed what a 32-bit int can hold, so the sum has to stop at the
    // largest value instead of wrapping to a negative one.
    EXPECT_EQ(progress.GetSkore(LevelMode::Normal), INT32_MAX);
}

TEST_F(GameProgressTest, CoinChangesAreAnnouncedAndSaved) {
    progress.PridatMince(SafeInt(50));
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 150);
    EXPECT_TRUE(progress.OdobratMince(SafeInt(20)));
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 130);
    // The event carries the signed difference, not the new amount: 100 + 50 - 20 ends at 130 and
    // is announced as 50 and -20. Each change makes one save of its own.
    EXPECT_EQ(coinChanges, (std::vector<int>{50, -20}));
    EXPECT_EQ(cloud.saves, 2);
    EXPECT_EQ(cloud.texts.count(std::string(NON_ROTATABLE_PROGRESS_VARIABLE)), 0u);  // coins save only coins
}

TEST_F(GameProgressTest, CoinsNeverGoBelowZero) {
    // Taking 101 from 100 is refused as a whole, not reduced to 100, and adding a negative amount
    // is ignored. Neither raises an event, so the list below holds just the last, exact
    // withdrawal.
    EXPECT_FALSE(progress.OdobratMince(SafeInt(101)));
    progress.PridatMince(SafeInt(-500));
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 100);
    EXPECT_TRUE(progress.OdobratMince(SafeInt(100)));
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 0);
    EXPECT_EQ(coinChanges, (std::vector<int>{-100}));
}

TEST_F(GameProgressTest, SaveWritesEveryModeAndTheAvatarButNotCoins) {
    progress.OdomkniNasledujucuUroven(LevelMode::HardTimed, 0);
    progress.GetGameData().AvatarIndex = 3;
    progress.SaveGameData();
    // Finishing the board above did not save anything by itself; this one save comes from
    // SaveGameData.
    EXPECT_EQ(cloud.saves, 1);
    EXPECT_EQ(cloud.numbers[std::string(AVATAR_INDEX_VARIABLE)], 3);
    EXPECT_EQ(cloud.numbers.count(std::string(COINS_VARIABLE)), 0u);
    for (LevelMode mode : LEVEL_MODES) {
        const auto read = ProgressCodec::Decode(cloud.texts[std::string(ProgressVariableName(mode))]);
        ASSERT_TRUE(read.has_value());
        // Modes that were not played are written too, and must decode to records without a pass.
        EXPECT_EQ((*read)[0].Prejdena.GetValue() > 0, mode == LevelMode::HardTimed);
    }
}

TEST_F(GameProgressTest, LoadReplacesTheRecordsAndRaisesOnlyTheLoadEvent) {
    Urovne stored = GameProgress::DefaultUrovne();
    // Built from its two stored parts, 37 and 40, this score reads back as 3.
    stored[9].HighSkore = SafeInt::FromStored(37, 40);
    cloud.texts[std::string(ROTATABLE_PROGRESS_VARIABLE)] = ProgressCodec::Encode(stored);
    cloud.numbers[std::string(COINS_VARIABLE)] = 260;
    cloud.numbers[std::string(AVATAR_INDEX_VARIABLE)] = 2;
    const GameData* address = &progress.GetGameData();

    EXPECT_TRUE(progress.LoadCloudData(false));
    EXPECT_EQ(loadedEvents, 1);
    // The coins go from 100 to 260 here, but a load is not a coin change, so listeners have to
    // take the new amount from the load event.
    EXPECT_TRUE(coinChanges.empty());
    // The object is refilled in place, so references obtained from GetGameData before a load stay
    // usable after it.
    EXPECT_EQ(&progress.GetGameData(), address);
    EXPECT_EQ(progress.GetUroven(9, LevelMode::Hard)->HighSkore.GetValue(), 3);
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 260);
    EXPECT_EQ(progress.GetGameData().AvatarIndex, 2u);
}

TEST_F(GameProgressTest, ATextThatCannotBeReadCostsOnlyItsOwnMode) {
    Urovne good = GameProgress::DefaultUrovne();
    good[0].HighSkore = SafeInt(999);
    cloud.texts[std::string(NON_ROTATABLE_PROGRESS_VARIABLE)] = ProgressCodec::Encode(good);
    cloud.texts[std::string(ROTATABLE_TIMED_PROGRESS_VARIABLE)] = "not progress";
    cloud.numbers[std::string(COINS_VARIABLE)] = 700;

    // This platform cannot set the text aside, so it is kept and the mode plays from memory.
    EXPECT_TRUE(progress.LoadCloudData(true));
    // One unreadable text does not make the load fail: it still returns true and raises its event
    // once. The trouble is reported through SaveProblem, which names the mode.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(progress.GetSkore(LevelMode::Normal), 999);
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 700);
    ASSERT_TRUE(progress.SaveProblem().has_value());
    EXPECT_NE(progress.SaveProblem()->find("Hard Timed"), std::string::npos) << *progress.SaveProblem();

    // The other modes and the coins are saved as before; the refused text stays.
    progress.OdomkniNasledujucuUroven(LevelMode::Hard, 0);
    progress.OdomkniNasledujucuUroven(LevelMode::HardTimed, 0);
    progress.PridatMince(SafeInt(50));
    progress.SaveGameData();
    EXPECT_EQ(cloud.numbers[std::string(COINS_VARIABLE)], 750);
    EXPECT_EQ(cloud.texts[std::string(ROTATABLE_TIMED_PROGRESS_VARIABLE)], "not progress");
    const auto hard = ProgressCodec::Decode(cloud.texts[std::string(ROTATABLE_PROGRESS_VARIABLE)]);
    ASSERT_TRUE(hard.has_value());
    EXPECT_GT((*hard)[0].Prejdena.GetValue(), 0);
    EXPECT_TRUE(progress.JePrejdenaUroven(0, LevelMode::HardTimed));  // in memory
}

TEST(GameProgress, SavesWaitForTheFirstLoad) {
    // Built by hand because the fixture already loads in its constructor. Memory takes the coins,
    // 100 + 50, but the cloud sees no save; otherwise the defaults could overwrite stored progress
    // that has not been read yet.
    FakeGameServices cloud;
    GameProgress progress(&cloud);
    progress.PridatMince(SafeInt(50));
    progress.SaveGameData();
    EXPECT_EQ(cloud.saves, 0);
    EXPECT_EQ(progress.GetMinceData().Pocet.GetValue(), 150);
    EXPECT_FALSE(progress.JeUzamknutaUroven(0, LevelMode::Normal));
    EXPECT_TRUE(progress.JeUzamknutaUroven(1, LevelMode::Normal));
}

}  // namespace
}  // namespace tessera::services
