#pragma once
// What the level asks of the parts around it: the in-game screen, the
// progress store with its leaderboards, and the celebrations. BlockGame holds
// each as a pointer that the scene builder sets; the screen is always there,
// the celebrations may be missing (then none is spawned).
#include "core/LevelMode.h"
#include "engine/Routine.h"

namespace play {

// The in-game screen, as the level controller calls it.
class LevelScreen {
public:
    virtual ~LevelScreen() = default;
    virtual void SetScreenActive(bool active) = 0;  // the scene's curtain
    virtual engine::Routine OpenMoveTipAsync() = 0;  // ends when the tip is on screen
    virtual engine::Routine Countdown(int seconds) = 0;  // ends after "GO!"
    virtual void SetInitialized(bool initialized) = 0;
    // A touch on the play area while paused: resumes when the screen allows it.
    virtual void ResumeGame() = 0;
};

// The progress store and leaderboards, as a finished level records itself.
class LevelProgress {
public:
    virtual ~LevelProgress() = default;
    virtual void UnlockNextLevel(core::LevelMode mode) = 0;
    // Real values of the board's stored BestScore and Stars.
    virtual int BestScore(int boardIndex, core::LevelMode mode) = 0;
    virtual int Stars(int boardIndex, core::LevelMode mode) = 0;
    virtual void SetRecord(int boardIndex, core::LevelMode mode, int bestScore, int stars) = 0;
    virtual void SaveGameData() = 0;
    virtual void SubmitScoreToLeaderboard(core::LevelMode mode) = 0;
};

// Balloons or bubbles after a finished board.
class Celebration {
public:
    virtual ~Celebration() = default;
    virtual engine::Routine Spawn() = 0;
};

}  // namespace play
