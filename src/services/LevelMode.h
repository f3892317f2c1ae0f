#pragma once

#include <cstdint>

namespace tessera::services {

// The four ways a board can be played. Hard modes turn the pieces, timed modes
// run against the clock. Values are stored nowhere, but kept stable anyway.
enum class LevelMode : int32_t {
    Normal = 0,
    Hard = 1,
    NormalTimed = 2,
    HardTimed = 3,
};

inline constexpr LevelMode LEVEL_MODES[] = {LevelMode::Normal, LevelMode::Hard, LevelMode::NormalTimed,
                                            LevelMode::HardTimed};

// Boards in each mode, indices 0 to 47; after the last one the ring starts again.
inline constexpr int LEVEL_COUNT = 48;

inline constexpr bool IsBoardIndex(int boardIndex) { return boardIndex >= 0 && boardIndex < LEVEL_COUNT; }

inline constexpr int NextBoardIndex(int boardIndex) { return boardIndex + 1 >= LEVEL_COUNT ? 0 : boardIndex + 1; }

}  // namespace tessera::services
