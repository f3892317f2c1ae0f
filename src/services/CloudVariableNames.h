/*
 * Holds the storage keys of the saved game and maps each level mode to the key of its progress.
 */
#pragma once

#include <string_view>

#include "services/LevelMode.h"

namespace tessera::services {

// The six cloud variables of the saved game, named exactly as stored.
inline constexpr std::string_view COINS_VARIABLE = "Coins";
inline constexpr std::string_view AVATAR_INDEX_VARIABLE = "AvatarIndex";
inline constexpr std::string_view NON_ROTATABLE_PROGRESS_VARIABLE = "NonRotatableProgress";
inline constexpr std::string_view ROTATABLE_PROGRESS_VARIABLE = "RotatableProgress";
inline constexpr std::string_view NON_ROTATABLE_TIMED_PROGRESS_VARIABLE = "NonRotatableTimedProgress";
inline constexpr std::string_view ROTATABLE_TIMED_PROGRESS_VARIABLE = "RotatableTimedProgress";

// Coins of a new player.
inline constexpr int START_COINS = 100;

// Normal modes map to the NonRotatable names and hard ones to the Rotatable names. A changed
// string would no longer find progress stored under the old one.
inline constexpr std::string_view ProgressVariableName(LevelMode mode) {
    switch (mode) {
        case LevelMode::Normal: return NON_ROTATABLE_PROGRESS_VARIABLE;
        case LevelMode::Hard: return ROTATABLE_PROGRESS_VARIABLE;
        case LevelMode::NormalTimed: return NON_ROTATABLE_TIMED_PROGRESS_VARIABLE;
        case LevelMode::HardTimed: return ROTATABLE_TIMED_PROGRESS_VARIABLE;
    }
    // Reached only by a value outside the four modes; the empty name matches none of the variables
    // above.
    return {};
}

}  // namespace tessera::services
