#pragma once
// The controller of one level: has the table load the board and the generator
// make the pieces, runs the level's clock, and records and announces the
// completion (or the failure when the time of a timed level runs out).
#include <string>
#include <vector>

#include "core/BaseComponent.h"
#include "core/GameState.h"
#include "core/LevelMode.h"
#include "engine/Event.h"
#include "play/LevelDescription.h"
#include "play/LevelServices.h"
#include "core/AudioData.h"

namespace ui {
class Level;
}

namespace play {

class BlockHint;
class BlockPiecesGenerator;
class BlockTable;
class InputController;

class BlockGame : public core::BaseComponent {
public:
    // (currentScore, currentStarsCount, hiScore before this completion)
    static inline engine::Event<int, int, int> OnGameCompleted;
    static inline engine::Event<> OnGameFailed;
    // The game was paused: the touch input lets go of the held piece.
    static inline engine::Event<> OnPaused;
    // The level cannot start (a missing or broken file); the text says which.
    static inline engine::Event<const std::string&> OnCannotStart;

    // The level of the running scene, if any.
    static BlockGame* Current() { return current.Get(); }

    // Configured with the scene.
    LevelScreen* gameUI = nullptr;
    BlockTable* table = nullptr;
    BlockPiecesGenerator* piecesGenerator = nullptr;
    InputController* inputController = nullptr;
    LevelProgress* progress = nullptr;
    // The scene changes that leave this level (next, again, the board selection).
    ui::Level* levelFlow = nullptr;
    Celebration* bubbleSpawner = nullptr;
    Celebration* balloonSpawner = nullptr;
    core::AudioData applauseAudio;
    std::vector<core::AudioData> victoryAudio;
    core::AudioData wrongAudio;

    bool IsHeadUpDisplayActive = true;
    bool IsPauseWithBackButton = false;
    int HintCount = 0;

    core::GameState GetGameState() const { return gameState; }
    void SetGameState(core::GameState state);
    float TimePassed() const { return timePassed; }
    float TimeRemaining() const { return timeRemaining; }
    void SetTimeRemaining(float t) { timeRemaining = t; }
    core::LevelMode GetLevelMode() const { return level.mode; }
    // The level this scene plays, set by the scene builder before Start.
    const LevelDescription& Level() const { return level; }
    void SetLevel(LevelDescription description) { level = std::move(description); }
    const core::AudioData& WrongAudio() const { return wrongAudio; }
    const std::string& StartError() const { return startError; }

    // Pause and resume as the in-game screen and the touch input ask for them.
    void PauseGame();
    void ResumeGame();

    // The hint to reveal next: one under a random free, uncovered cell.
    BlockHint* FindBlockHint() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFinished();

private:
    engine::Routine StartUpAsync();
    engine::Routine OnInitialized();
    void OnGenerated();
    void OnFailed();
    void CannotStart(const std::string& why);
    bool IsTimed() const { return level.IsTimed(); }
    bool NoTurning() const { return !level.IsRotatable(); }

    static inline engine::Handle<BlockGame> current;

    core::GameState gameState = core::GameState::Preparing;
    LevelDescription level;
    float timePassed = 0;
    float timeRemaining = 0;
    std::string startError;
};

}  // namespace play
