#pragma once

#include <functional>

#include "core/Singleton.h"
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
    static inline engine::Event<SafeInt> OnMinceDataChanged;

    // The board being played; the app points it at the current level.
    static inline std::function<int()> currentBoardIndex;

    // Configured with the scene; left empty, the running platform's.
    IGameServices* gameServices = nullptr;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    using GameProgress::OdomkniNasledujucuUroven;
    // Passes the current board and unlocks the next one; nothing without a current level.
    void OdomkniNasledujucuUroven(LevelMode mode);

    void OnCloudLoadComplete(bool success);

private:
    IGameServices* listenedTo = nullptr;
};

}  // namespace tessera::services
