#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/Language.h"
#include "engine/Event.h"
#include "services/GameProgress.h"

namespace tessera::services {

// The one holder of the player's progress and coins. Everything else reads
// progress here, changes coins only here, and asks it to save. Stored progress
// is read only when the platform reports a finished load; until then the
// first-run records are in use.
class GameDataManager : public core::Singleton<GameDataManager>, public GameProgress {
public:
    static inline engine::Event<> OnGameDataLoaded;
    static inline engine::Event<SafeInt> OnCoinBalanceChanged;

    // The board being played; the app points it at the current level.
    static inline std::function<int()> currentBoardIndex;

    // Configured with the scene; left empty, the running platform's.
    IGameServices* gameServices = nullptr;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    using GameProgress::UnlockNextLevel;
    // Passes the current board and unlocks the next one; nothing without a current level.
    void UnlockNextLevel(LevelMode mode);

    void OnCloudLoadComplete(bool success);

    // The message dialog's title for a save problem; the message itself starts
    // with "PROGRESS CANNOT BE SAVED." (the title is too short for it).
    static constexpr const char* SAVE_PROBLEM_TITLE = engine::Msg("INFORMATION");
    // Once a save problem of progress, preferences or pictures is known: its
    // message for the parent, the first time this run asks; with it, or alone,
    // every file set aside since the last ask and where it is kept; none
    // otherwise. The home screen asks every frame and shows it under SAVE_PROBLEM_TITLE.
    std::optional<std::string> TakeSaveProblemMessage();

private:
    IGameServices* listenedTo = nullptr;
    // The one manager lives for the whole run, so this is once per run.
    bool saveProblemShown = false;
};

}  // namespace tessera::services
