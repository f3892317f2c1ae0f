#pragma once
// The level's progress store: the run's GameDataManager and the leaderboards
// behind the small interface a finished level records itself through.
#include "play/LevelServices.h"

namespace play {

class GameProgressLink final : public LevelProgress {
public:
    // The one link of the run; the level keeps only a pointer to it.
    static GameProgressLink& Instance();

    // Each call finds the run's store anew, so a level that outlives it records
    // nothing rather than writing into a destroyed one.
    void UnlockNextLevel(core::LevelMode mode) override;
    int BestScore(int boardIndex, core::LevelMode mode) override;
    int Stars(int boardIndex, core::LevelMode mode) override;
    // Keeps the better of the stored and the given values: a weaker replay
    // never takes a record away, whoever calls.
    void SetRecord(int boardIndex, core::LevelMode mode, int bestScore, int stars) override;
    void SaveGameData() override;
    void SubmitScoreToLeaderboard(core::LevelMode mode) override;
};

}  // namespace play
