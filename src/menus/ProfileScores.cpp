/*
 * Goes once through the leaderboard entries and keeps the player's newest.
 */
#include "menus/ProfileScores.h"

namespace menus {

std::optional<tessera::services::ScoreEntry> LatestScoreOf(const std::vector<tessera::services::ScoreEntry>& entries,
                                                           std::string_view playerId) {
    std::optional<tessera::services::ScoreEntry> latest;
    // The date comparison is strict: of two entries with the same date, the one earlier in the
    // list stays.
    for (const auto& entry : entries)
        if (entry.userId == playerId && (!latest || entry.date > latest->date)) latest = entry;
    return latest;
}

}  // namespace menus
