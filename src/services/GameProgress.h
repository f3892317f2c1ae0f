#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Event.h"
#include "services/GameData.h"
#include "services/GameServices.h"

namespace tessera::services {

// The player's progress and coins and their saved form in the cloud
// variables: everything GameDataManager does, without the engine around it.
class GameProgress {
public:
    // Without a platform nothing is ever loaded or saved (scene tests of other parts).
    explicit GameProgress(IGameServices* cloud = nullptr);
    void SetCloud(IGameServices* newCloud) { cloud = newCloud; }

    // After every accepted load.
    engine::Event<> Loaded;
    // The amount added, or minus the amount removed.
    engine::Event<SafeInt> CoinsChanged;

    // First-run records: board 0 unlocked in every mode, 100 coins, avatar 0.
    void ResetToDefaults();

    // The records keep their address for the whole run; a load replaces their content.
    GameData& GetGameData() { return gameData; }
    const GameData& GetGameData() const { return gameData; }
    const CoinBalance& GetCoinBalance() const { return coinBalance; }

    // None for a mode outside the four or a board outside 0..47.
    LevelRecord* GetRecord(int boardIndex, LevelMode mode);
    LevelRecords* GetRecords(LevelMode mode);

    bool IsLevelLocked(int boardIndex, LevelMode mode) const;
    bool IsLevelPassed(int boardIndex, LevelMode mode) const;
    void PassLevel(int boardIndex, LevelMode mode);
    void UnlockLevel(int boardIndex, LevelMode mode);
    // Passes the finished board and unlocks the one after it (47 is followed by 0).
    void UnlockNextLevel(LevelMode mode, int currentBoardIndex);

    // Sums of the real values above 0.
    int GetStarCount(LevelMode mode) const;
    int GetScore(LevelMode mode) const;
    int GetTotalStarCount() const;
    int GetTotalScore() const;

    void AddCoins(SafeInt amount);
    // False, and nothing changes, when the balance would go below 0.
    bool TakeCoins(SafeInt amount);

    void SaveGameData();
    void SaveCoinBalance();

    // Rebuilds both records from the cloud variables, each on its own: a
    // stored value the game cannot take never costs the others. One of the
    // wrong kind, or from a newer game, stays untouched in storage while this
    // run keeps that part in memory; a text that cannot be read at all is set
    // aside in a file and that mode starts afresh. False without a platform.
    bool LoadCloudData(bool success);

    // Whether saves reach the cloud variables: only once stored values have
    // been read, so that first-run defaults never overwrite a save.
    bool IsInStepWithStorage() const { return inStepWithStorage; }

    // Why progress is not (all) being kept, once something stopped it (the
    // first reason): each reason is said once on standard error.
    const std::optional<std::string>& SaveProblem() const { return saveProblem; }

    static LevelRecords DefaultRecords();

    // Asks the platform whether the last load or save reached storage; the
    // platform's OnSaveComplete is the moment for it when saves run in the background.
    void CheckStorage();

private:
    // One mode's stored text into its records: empty means a player who
    // never saved this mode; see LoadCloudData for what is refused.
    void GetRecords(LevelMode mode, LevelRecords& into);
    void NoteSaveProblem(const std::string& why);

    IGameServices* cloud = nullptr;
    GameData gameData;
    CoinBalance coinBalance;
    bool inStepWithStorage = false;
    std::optional<std::string> saveProblem;
    std::set<std::string> told;
};

}  // namespace tessera::services
