/*
 * Passes what a finished level asks for on to the run's GameDataManager and the leaderboards. Both
 * reads and the record update go through one lookup by board and mode, which gives null when there
 * is no manager or no such record; reads then answer 0 and writes do nothing. SetUroven changes
 * just the record in memory, so SaveGameData has to follow for the result to be stored.
 */
#include "play/GameProgressLink.h"

#include <algorithm>

#include "services/GameDataManager.h"
#include "services/LeaderboardsManager.h"

namespace play {
namespace {

using tessera::services::GameDataManager;
using tessera::services::SafeInt;
using tessera::services::Uroven;

Uroven* Record(int boardIndex, core::LevelMode mode) {
    GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetUroven(boardIndex, mode) : nullptr;
}

}  // namespace

GameProgressLink& GameProgressLink::Instance() {
    static GameProgressLink link;
    return link;
}

void GameProgressLink::OdomkniNasledujucuUroven(core::LevelMode mode) {
    if (GameDataManager* data = GameDataManager::Instance()) data->OdomkniNasledujucuUroven(mode);
}

int GameProgressLink::HighSkore(int boardIndex, core::LevelMode mode) {
    const Uroven* record = Record(boardIndex, mode);
    return record ? record->HighSkore.GetValue() : 0;
}

int GameProgressLink::Hviezdicky(int boardIndex, core::LevelMode mode) {
    const Uroven* record = Record(boardIndex, mode);
    return record ? record->Hviezdicky.GetValue() : 0;
}

// Score and stars are compared apart, so a record can mix two plays: with 500 points and 3 stars
// stored, a finish of 700 points and 2 stars leaves 700 and 3.
void GameProgressLink::SetUroven(int boardIndex, core::LevelMode mode, int highSkore, int hviezdicky) {
    Uroven* record = Record(boardIndex, mode);
    if (!record) return;
    // A fresh mask each finish, as the level asks; the stars keep theirs when not beaten.
    record->HighSkore = SafeInt(std::max(record->HighSkore.GetValue(), highSkore));
    if (hviezdicky > record->Hviezdicky.GetValue()) record->Hviezdicky = SafeInt(hviezdicky);
}

void GameProgressLink::SaveGameData() {
    if (GameDataManager* data = GameDataManager::Instance()) data->SaveGameData();
}

void GameProgressLink::SubmitScoreToLeaderboard(core::LevelMode mode) {
    if (const GameDataManager* data = GameDataManager::Instance())
        tessera::services::LeaderboardsManager::SubmitScoreToLeaderboard(*data, mode);
}

}  // namespace play
