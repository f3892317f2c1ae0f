#pragma once

#include "core/LevelMode.h"

namespace tessera::services {

using LevelMode = core::LevelMode;

// In the order the totals add them up.
inline constexpr LevelMode LEVEL_MODES[] = {LevelMode::Normal, LevelMode::Hard, LevelMode::NormalTimed,
                                            LevelMode::HardTimed};

// Boards in each mode, indices 0 to 47; after the last one the ring starts again.
inline constexpr int LEVEL_COUNT = 48;

inline constexpr bool IsBoardIndex(int boardIndex) { return boardIndex >= 0 && boardIndex < LEVEL_COUNT; }

inline constexpr int NextBoardIndex(int boardIndex) { return boardIndex + 1 >= LEVEL_COUNT ? 0 : boardIndex + 1; }

}  // namespace tessera::services
