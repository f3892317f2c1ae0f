/*
 * Builds the shape list the solver searches, one Block per shape with its orientation grids in
 * angle order, and puts it into key order. BlockSet shuffles its own list between attempts, so the
 * order made here is only the starting point.
 */
#include "generation/Blocks.h"

#include <algorithm>

namespace tessera::generation {

Blocks Blocks::SolverCatalogue() {
    using B = Block;
    // The number of grids given to a shape decides how many angles the solver tries: one for O,
    // two for S (LastAngle 1), four for T (LastAngle 3). A repeated grid would be tested twice.
    Blocks blocks;
    blocks.Catalogue = {
        Block(BLOCK_0_K4, B::O_Tetromino),
        Block(BLOCK_T_K4, B::T_Tetromino_0, B::T_Tetromino_90, B::T_Tetromino_180, B::T_Tetromino_270),
        Block(BLOCK_I_K4, B::I_Tetromino_0, B::I_Tetromino_90),
        Block(BLOCK_L_K4, B::L_Tetromino_0, B::L_Tetromino_90, B::L_Tetromino_180, B::L_Tetromino_270),
        Block(BLOCK_J_K4, B::J_Tetromino_0, B::J_Tetromino_90, B::J_Tetromino_180, B::J_Tetromino_270),
        Block(BLOCK_S_K4, B::S_Tetromino_0, B::S_Tetromino_90),
        Block(BLOCK_Z_K4, B::Z_Tetromino_0, B::Z_Tetromino_90),
        Block(BLOCK_6_K5, B::K5_7_0, B::K5_7_90, B::K5_7_180, B::K5_7_270),
        Block(BLOCK_I_K5, B::K5_8_0, B::K5_8_90),
        Block(BLOCK_X_K5, B::K5_9_0),
        Block(BLOCK_U_K5, B::K5_10_0, B::K5_10_90, B::K5_10_180, B::K5_10_270),
        Block(BLOCK_V_K5, B::K5_11_0, B::K5_11_90, B::K5_11_180, B::K5_11_270),
        // BLOCK_W_K5 takes no part in generation.
        Block(BLOCK_S_K5, B::K5_13_0, B::K5_13_90),
        Block(BLOCK_Z_K5, B::K5_14_0, B::K5_14_90),
        Block(BLOCK_L_K5, B::K5_15_0, B::K5_15_90, B::K5_15_180, B::K5_15_270),
        Block(BLOCK_J_K5, B::K5_16_0, B::K5_16_90, B::K5_16_180, B::K5_16_270),
        Block(BLOCK_P_K5, B::K5_17_0, B::K5_17_90, B::K5_17_180, B::K5_17_270),
        Block(BLOCK_T_K5, B::K5_18_0, B::K5_18_90, B::K5_18_180, B::K5_18_270),
    };
    blocks.SortBySortKey();
    return blocks;
}

void Blocks::SortBySortKey() {
    // A plain sort may leave equal keys in any order, which would let the starting list, and with
    // it a seeded search, differ between standard libraries.
    std::stable_sort(Catalogue.begin(), Catalogue.end(),
                     [](const Block& a, const Block& b) { return a.SortKey < b.SortKey; });
}

}  // namespace tessera::generation
