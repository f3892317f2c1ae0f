#pragma once

#include <cstdint>

namespace tessera::generation {

// The 19 piece shapes. K4 marks a four-cell piece, K5 a five-cell piece; the
// letter is the outline as seen upright on screen. Values are stored in
// solution files and templates, so they never change.
enum BlockId : std::int32_t {
    BLOCK_0_K4 = 0,
    BLOCK_T_K4 = 1,
    BLOCK_I_K4 = 2,
    BLOCK_L_K4 = 3,
    BLOCK_J_K4 = 4,
    BLOCK_S_K4 = 5,
    BLOCK_Z_K4 = 6,
    BLOCK_6_K5 = 7,
    BLOCK_I_K5 = 8,
    BLOCK_X_K5 = 9,
    BLOCK_U_K5 = 10,
    BLOCK_V_K5 = 11,
    BLOCK_W_K5 = 12,
    BLOCK_S_K5 = 13,
    BLOCK_Z_K5 = 14,
    BLOCK_L_K5 = 15,
    BLOCK_J_K5 = 16,
    BLOCK_P_K5 = 17,
    BLOCK_T_K5 = 18,
};

inline constexpr int BLOCK_ID_COUNT = 19;

// Clockwise quarter turns from orientation 0. A piece at index k is drawn
// rotated by 360 - 90k degrees counterclockwise (360 taken as 0).
enum AngleIndex : std::int32_t {
    ANGLE_0 = 0,
    ANGLE_90 = 1,
    ANGLE_180 = 2,
    ANGLE_270 = 3,
};

inline constexpr int ANGLE_COUNT = 4;

constexpr bool IsValidBlockId(int id) { return id >= 0 && id < BLOCK_ID_COUNT; }

}  // namespace tessera::generation
