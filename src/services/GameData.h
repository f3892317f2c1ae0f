#pragma once

#include <array>
#include <cstdint>

#include "services/LevelMode.h"
#include "services/SafeInt.h"

namespace tessera::services {

// One board's progress. Unlock and pass markers hold a random 1..99 once set;
// readers only ask whether the real value is above 0.
struct LevelRecord {
    SafeInt Unlocked;   // unlocked
    SafeInt Passed;    // passed at least once
    SafeInt BestScore;   // best score
    SafeInt Stars;  // most stars, 0 to 5
};

// Always exactly one record per board: whatever reads them indexes 0 to 47.
using LevelRecords = std::array<LevelRecord, LEVEL_COUNT>;

// Progress of all four modes and the chosen avatar.
struct GameData {
    LevelRecords NonRotatable;
    LevelRecords Rotatable;
    LevelRecords NonRotatableTimed;
    LevelRecords RotatableTimed;
    uint32_t AvatarIndex = 0;

    // The array of a mode, none for a value outside the four.
    LevelRecords* RecordsFor(LevelMode mode);
    const LevelRecords* RecordsFor(LevelMode mode) const;
};

// The coin balance.
struct CoinBalance {
    SafeInt Count;
};

}  // namespace tessera::services
