/*
 * Holds the rules for levels, stars, scores and coins, and moves them to and from the cloud
 * variables. Changes are made in memory first; coin changes save themselves, while level changes
 * wait for SaveGameData. Both saves do nothing until LoadCloudData has run once, so first-run
 * records cannot replace stored progress. Stored values that cannot be read are kept or copied
 * aside, and the reasons gather in NoteSaveProblem.
 */
#include "services/GameProgress.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/DataNotices.h"
#include "services/CloudVariableNames.h"
#include "services/ProgressCodec.h"
#include "services/ProgressRandom.h"

namespace tessera::services {
namespace {

// Unlock and pass markers: any value from 1 to 99.
SafeInt NewMarker() { return SafeInt(ProgressRandom::Range(1, 100)); }

// Stored numbers come from outside; a sum of 48 of them must not overflow.
int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// `field` is a pointer to a member, so one loop adds up stars or scores. Values below 1 are
// skipped: 3, -5 and 2 give 5. Even 48 records of 2147483647 come to about 103 billion, which fits
// the 64-bit sum and is cut to the int range only at the end.
template <typename Field>
int SumAboveZero(const LevelRecords* levelRecords, Field field) {
    if (!levelRecords) return 0;
    int64_t sum = 0;
    for (const LevelRecord& levelRecord : *levelRecords) {
        const int32_t value = (levelRecord.*field).GetValue();
        if (value > 0) sum += value;
    }
    return ClampToInt(sum);
}

const char* ModeName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Normal: return "Normal";
        case LevelMode::Hard: return "Hard";
        case LevelMode::NormalTimed: return "Normal Timed";
        case LevelMode::HardTimed: return "Hard Timed";
    }
    return "?";
}

}  // namespace

GameProgress::GameProgress(IGameServices* cloud) : cloud(cloud) { ResetToDefaults(); }

// Changes memory only: nothing is saved and no event is raised.
void GameProgress::ResetToDefaults() {
    for (LevelMode mode : LEVEL_MODES) *gameData.RecordsFor(mode) = DefaultRecords();
    gameData.AvatarIndex = 0;
    coinBalance.Count = SafeInt(START_COINS);
}

// Board 0 gets an unlock marker and the other boards start locked, so a new player has one board
// open in each mode.
LevelRecords GameProgress::DefaultRecords() {
    LevelRecords levelRecords{};
    levelRecords[0].Unlocked = NewMarker();
    for (size_t i = 1; i < levelRecords.size(); ++i) levelRecords[i].Unlocked = SafeInt(0);
    return levelRecords;
}

LevelRecords* GameProgress::GetRecords(LevelMode mode) { return gameData.RecordsFor(mode); }

// Null for an unknown mode or an index off the board list; PassLevel and UnlockLevel then do
// nothing.
LevelRecord* GameProgress::GetRecord(int boardIndex, LevelMode mode) {
    LevelRecords* levelRecords = gameData.RecordsFor(mode);
    if (!levelRecords || !IsBoardIndex(boardIndex)) return nullptr;
    return &(*levelRecords)[static_cast<size_t>(boardIndex)];
}

// Board 0 is answered before the records are looked at, so it stays open whatever was loaded. An
// unknown mode or a bad index counts as locked.
bool GameProgress::IsLevelLocked(int boardIndex, LevelMode mode) const {
    if (boardIndex == 0) return false;
    const LevelRecords* levelRecords = gameData.RecordsFor(mode);
    if (!levelRecords || !IsBoardIndex(boardIndex)) return true;
    return (*levelRecords)[static_cast<size_t>(boardIndex)].Unlocked.GetValue() <= 0;
}

bool GameProgress::IsLevelPassed(int boardIndex, LevelMode mode) const {
    const LevelRecords* levelRecords = gameData.RecordsFor(mode);
    if (!levelRecords || !IsBoardIndex(boardIndex)) return false;
    return (*levelRecords)[static_cast<size_t>(boardIndex)].Passed.GetValue() > 0;
}

void GameProgress::PassLevel(int boardIndex, LevelMode mode) {
    if (LevelRecord* levelRecord = GetRecord(boardIndex, mode)) levelRecord->Passed = NewMarker();
}

void GameProgress::UnlockLevel(int boardIndex, LevelMode mode) {
    if (LevelRecord* levelRecord = GetRecord(boardIndex, mode)) levelRecord->Unlocked = NewMarker();
}

// Markers that are already set are left alone, so playing a board again does not change them.
// Nothing is saved here; the caller has to follow with SaveGameData.
void GameProgress::UnlockNextLevel(LevelMode mode, int currentBoardIndex) {
    if (!IsLevelPassed(currentBoardIndex, mode)) PassLevel(currentBoardIndex, mode);
    const int next = NextBoardIndex(currentBoardIndex);
    if (IsLevelLocked(next, mode)) UnlockLevel(next, mode);
}

int GameProgress::GetStarCount(LevelMode mode) const {
    return SumAboveZero(gameData.RecordsFor(mode), &LevelRecord::Stars);
}

int GameProgress::GetScore(LevelMode mode) const { return SumAboveZero(gameData.RecordsFor(mode), &LevelRecord::BestScore); }

// Each mode's count is already cut to the int range, and the four are added in 64 bits so that
// their sum cannot overflow before it is cut again.
int GameProgress::GetTotalStarCount() const {
    int64_t sum = 0;
    for (LevelMode mode : LEVEL_MODES) sum += GetStarCount(mode);
    return ClampToInt(sum);
}

int GameProgress::GetTotalScore() const {
    int64_t sum = 0;
    for (LevelMode mode : LEVEL_MODES) sum += GetScore(mode);
    return ClampToInt(sum);
}

void GameProgress::AddCoins(SafeInt amount) {
    // A negative "gift" would be a spend that skips the balance check.
    if (amount.GetValue() <= 0) return;
    // Added in 64 bits: a balance of 2147483647 plus 10 stays at 2147483647 instead of wrapping to
    // a negative number. Listeners are still told 10.
    const int64_t balance = int64_t{coinBalance.Count.GetValue()} + amount.GetValue();
    coinBalance.Count = SafeInt(ClampToInt(balance));
    CoinsChanged.Invoke(amount);
    SaveCoinBalance();
}

// True only when the coins were taken. With 50 coins a price of 50 leaves 0, while 51, 0 or a
// negative price changes nothing and raises no event.
bool GameProgress::TakeCoins(SafeInt amount) {
    const int32_t price = amount.GetValue();
    if (price <= 0 || coinBalance.Count.GetValue() - int64_t{price} < 0) return false;
    coinBalance.Count = coinBalance.Count - amount;
    // The price is above 0 here, so its negative always fits.
    CoinsChanged.Invoke(SafeInt(-price));
    SaveCoinBalance();
    return true;
}

void GameProgress::SaveGameData() {
    // Before the first load the records are only defaults, and writing them would replace the
    // player's stored progress.
    if (!cloud || !inStepWithStorage) return;
    for (LevelMode mode : LEVEL_MODES) cloud->SetText(ProgressVariableName(mode), ProgressCodec::Encode(*GetRecords(mode)));
    cloud->SetUnsigned(AVATAR_INDEX_VARIABLE, gameData.AvatarIndex);
    cloud->SaveStorage();
    CheckStorage();
}

void GameProgress::SaveCoinBalance() {
    if (!cloud || !inStepWithStorage) return;
    cloud->SetCurrency(COINS_VARIABLE, std::max(0, coinBalance.Count.GetValue()));
    cloud->SaveStorage();
    CheckStorage();
}

void GameProgress::CheckStorage() {
    if (!cloud) return;
    if (std::optional<std::string> problem = cloud->SaveProblem()) NoteSaveProblem(*problem);
}

// `saveProblem` keeps the first reason of the run for the player's message. `told` lets each
// different reason reach standard error once, although CheckStorage may report the same one after
// each save.
void GameProgress::NoteSaveProblem(const std::string& why) {
    if (!saveProblem) saveProblem = why;
    if (told.insert(why).second) {
        std::fprintf(stderr, "tessera: progress cannot be saved: %s\n", why.c_str());
        std::fflush(stderr);
    }
}

// Fills `into` from storage, or leaves it alone when the stored value must stay and cannot be
// used. `cloud` has to be set, which LoadCloudData tests before calling.
void GameProgress::GetRecords(LevelMode mode, LevelRecords& into) {
    const std::string_view name = ProgressVariableName(mode);
    const std::string modeName = ModeName(mode);
    if (!cloud->IsStoredValueReadable(name)) {
        // The platform leaves it as it is; this run plays on what it holds.
        NoteSaveProblem("the saved progress of the " + modeName +
                        " mode is of a kind this game cannot read; it is kept untouched");
        return;
    }
    const std::string text = cloud->GetText(name);
    if (text.empty()) {
        into = DefaultRecords();
        return;
    }
    ProgressCodec::Stored stored = ProgressCodec::Read(text);
    if (stored.levelRecords) {
        into = *stored.levelRecords;
        if (stored.newer) {
            // Our 48 boards are played; the newer game's boards must survive us.
            cloud->KeepStoredValue(name);
            NoteSaveProblem("the progress of the " + modeName +
                            " mode was saved by a newer version of the game; it is kept as it is, and new progress "
                            "in this mode lasts until the game closes");
        }
        return;
    }
    // With a copy kept aside the mode may start over from first-run records.
    if (const std::optional<std::filesystem::path> aside = cloud->SetAsideStoredValue(name)) {
        engine::DataNotices::KeptAside("the saved progress of the " + modeName + " mode", std::string(name), *aside);
        into = DefaultRecords();
        return;
    }
    // Without a copy the stored text is the only one, so it is marked to be kept and `into` holds
    // on to what it had.
    cloud->KeepStoredValue(name);
    NoteSaveProblem("the saved progress of the " + modeName +
                    " mode cannot be read and cannot be copied aside; it is kept untouched");
}

// Each part is read on its own, so an unreadable avatar or balance does not stop the rest from
// loading. False means only that there is no cloud to read from.
bool GameProgress::LoadCloudData(bool /*success: the variables hold their current values either way*/) {
    if (!cloud) return false;
    for (LevelMode mode : LEVEL_MODES) GetRecords(mode, *gameData.RecordsFor(mode));
    if (cloud->IsStoredValueReadable(AVATAR_INDEX_VARIABLE)) {
        gameData.AvatarIndex = cloud->GetUnsigned(AVATAR_INDEX_VARIABLE);
    } else {
        NoteSaveProblem("the saved avatar is of a kind this game cannot read; it is kept untouched");
    }
    if (cloud->IsStoredValueReadable(COINS_VARIABLE)) {
        // A stored -5 becomes 0 and 3000000000 becomes 2147483647, so the cast below cannot change
        // the number.
        const int64_t coins =
            std::clamp<int64_t>(cloud->GetCurrency(COINS_VARIABLE), 0, std::numeric_limits<int32_t>::max());
        coinBalance = CoinBalance{SafeInt(static_cast<int32_t>(coins))};
    } else {
        NoteSaveProblem("the saved coins are of a kind this game cannot read; they are kept untouched");
    }
    // Set before Loaded is raised, so a listener that saves in answer to it is not turned away,
    // and after all the reads, so no default can be saved in between.
    inStepWithStorage = true;
    CheckStorage();
    Loaded.Invoke();
    return true;
}

}  // namespace tessera::services
