#pragma once
// Which leaderboard line the profile shows for a player.
#include <optional>
#include <string_view>
#include <vector>

#include "services/GameServices.h"

namespace menus {

// The player's entry with the latest date, or none when the player has none.
std::optional<tessera::services::ScoreEntry> LatestScoreOf(const std::vector<tessera::services::ScoreEntry>& entries,
                                                           std::string_view playerId);

}  // namespace menus
