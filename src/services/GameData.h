#pragma once

#include <array>
#include <cstdint>

#include "services/LevelMode.h"
#include "services/SafeInt.h"

namespace tessera::services {

// One board's progress. Unlock and pass markers hold a random 1..99 once set;
// readers only ask whether the real value is above 0.
struct Uroven {
    SafeInt Odomknuta;   // unlocked
    SafeInt Prejdena;    // passed at least once
    SafeInt HighSkore;   // best score
    SafeInt Hviezdicky;  // most stars, 0 to 5
};

// Always exactly one record per board: whatever reads them indexes 0 to 47.
using Urovne = std::array<Uroven, LEVEL_COUNT>;

// Progress of all four modes and the chosen avatar.
struct GameData {
    Urovne NonRotatable;
    Urovne Rotatable;
    Urovne NonRotatableTimed;
    Urovne RotatableTimed;
    uint32_t AvatarIndex = 0;

    // The array of a mode, none for a value outside the four.
    Urovne* UrovneFor(LevelMode mode);
    const Urovne* UrovneFor(LevelMode mode) const;
};

// The coin balance.
struct MinceData {
    SafeInt Pocet;
};

}  // namespace tessera::services
