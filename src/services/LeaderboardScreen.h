#pragma once

#include <vector>

#include "engine/Component.h"
#include "services/CloudStore.h"

namespace tessera::services {

// The local platform's leaderboard: rank, name and score of the best players
// on this computer, over the game until closed (close button or back key).
class LeaderboardScreen : public engine::Component {
public:
    static constexpr size_t ROWS_SHOWN = 8;

    static LeaderboardScreen* Open(const std::vector<LeaderboardRow>& rows);

    void Close();
    void EngineUpdate() override;
};

}  // namespace tessera::services
