#pragma once

#include "services/GameProgress.h"
#include "services/GameServices.h"
#include "services/LevelMode.h"
#include "services/ServicesConfig.h"

namespace tessera::services {

// Sends the summed best scores to the five leaderboards.
class LeaderboardsManager {
public:
    // The platform and the account's leaderboard identifiers; set once by the app.
    static void Configure(IGameServices* services, const GameServicesSettings* settings);

    // The mode's sum to the mode's board, the sum over all modes to LeaderScore.
    // A value outside the four modes submits only the total. The sign-in state
    // is the platform's business.
    static void SubmitScoreToLeaderboard(const GameProgress& gameData, LevelMode levelMode);

    // Opens the platform's screen for LeaderScore or for the given mode's board.
    static void ShowLeaderboard(bool showMainLeaderboard, LevelMode levelMode);

private:
    static IGameServices* services;
    static const GameServicesSettings* settings;
};

}  // namespace tessera::services
