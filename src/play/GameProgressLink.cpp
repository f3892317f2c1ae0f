/*
 * Passes a finished level's results on to the run's data store and the leaderboards. The link
 * holds no data of its own: each call looks the store up again and reads as 0 or does nothing when
 * it is absent.
 */
#include "play/GameProgressLink.h"

#include <algorithm>

#include "services/GameDataManager.h"
#include "services/LeaderboardsManager.h"

namespace play {
namespace {

using tessera::services::GameDataManager;
using tessera::services::SafeInt;
using tessera::services::LevelRecord;

// Null stands for a missing store as well as a missing record, so one check covers both for the
// callers.
LevelRecord* Record(int boardIndex, core::LevelMode mode) {
    GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetRecord(boardIndex, mode) : nullptr;
}

}  // namespace

GameProgressLink& GameProgressLink::Instance() {
    static GameProgressLink link;
    return link;
}

void GameProgressLink::UnlockNextLevel(core::LevelMode mode) {
    if (GameDataManager* data = GameDataManager::Instance()) data->UnlockNextLevel(mode);
}

int GameProgressLink::BestScore(int boardIndex, core::LevelMode mode) {
    const LevelRecord* record = Record(boardIndex, mode);
    return record ? record->BestScore.GetValue() : 0;
}

int GameProgressLink::Stars(int boardIndex, core::LevelMode mode) {
    const LevelRecord* record = Record(boardIndex, mode);
    return record ? record->Stars.GetValue() : 0;
}

// With 500 points and 3 stars stored, a replay of 420 points and 2 stars leaves both values as
// they were. Saving is a separate step, through SaveGameData.
void GameProgressLink::SetRecord(int boardIndex, core::LevelMode mode, int bestScore, int stars) {
    LevelRecord* record = Record(boardIndex, mode);
    if (!record) return;
    // A fresh mask each finish, as the level asks; the stars keep theirs when not beaten.
    record->BestScore = SafeInt(std::max(record->BestScore.GetValue(), bestScore));
    if (stars > record->Stars.GetValue()) record->Stars = SafeInt(stars);
}

void GameProgressLink::SaveGameData() {
    if (GameDataManager* data = GameDataManager::Instance()) data->SaveGameData();
}

// The leaderboards receive the store rather than a score, so a new result has to be recorded
// before this call.
void GameProgressLink::SubmitScoreToLeaderboard(core::LevelMode mode) {
    if (const GameDataManager* data = GameDataManager::Instance())
        tessera::services::LeaderboardsManager::SubmitScoreToLeaderboard(*data, mode);
}

}  // namespace play
