/*
 * Turns the sums kept by GameProgress into score submissions and screen requests, through two
 * borrowed pointers that Configure sets for all callers and that must stay valid while in use;
 * with either one null, both calls do nothing.
 */
#include "services/LeaderboardsManager.h"

namespace tessera::services {

IGameServices* LeaderboardsManager::services = nullptr;
const GameServicesSettings* LeaderboardsManager::settings = nullptr;

void LeaderboardsManager::Configure(IGameServices* newServices, const GameServicesSettings* newSettings) {
    services = newServices;
    settings = newSettings;
}

void LeaderboardsManager::SubmitScoreToLeaderboard(const GameProgress& gameData, LevelMode levelMode) {
    if (!services || !settings) return;
    if (const auto name = LeaderboardNameFor(levelMode)) {
        services->SubmitScore(settings->LeaderboardId(*name), int64_t{gameData.GetScore(levelMode)});
    }
    services->SubmitScore(settings->LeaderboardId(LEADER_SCORE), int64_t{gameData.GetTotalScore()});
}

void LeaderboardsManager::ShowLeaderboard(bool showMainLeaderboard, LevelMode levelMode) {
    if (!services || !settings) return;
    // The main board wins over levelMode; otherwise a mode without a board of its own gives no
    // name and nothing opens.
    const auto name = showMainLeaderboard ? std::optional(LEADER_SCORE) : LeaderboardNameFor(levelMode);
    if (name) services->ShowLeaderboard(settings->LeaderboardId(*name));
}

}  // namespace tessera::services
