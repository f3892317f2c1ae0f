/*
 * Ties shape ids to their orientation grids and builds the Block entries of a catalogue. GridsOf
 * answers from a constant table and needs no Block, while a Block carries its own list of pointers
 * for the solver. In both, the position in the list is the angle index and the list's length is
 * the number of orientations. The grids themselves are shared, not copied.
 */
#include "generation/Block.h"

#include <array>
#include <stdexcept>

namespace tessera::generation {

namespace {

using B = Block;

// Turns that look the same are listed once: the square has a single entry here, and shapes that
// repeat after a half turn have two.
constexpr std::array<const ShapeGrid*, 1> O_GRIDS{&B::O_Tetromino};
constexpr std::array<const ShapeGrid*, 4> T4_GRIDS{&B::T_Tetromino_0, &B::T_Tetromino_90, &B::T_Tetromino_180,
                                                   &B::T_Tetromino_270};
constexpr std::array<const ShapeGrid*, 2> I4_GRIDS{&B::I_Tetromino_0, &B::I_Tetromino_90};
constexpr std::array<const ShapeGrid*, 4> L4_GRIDS{&B::L_Tetromino_0, &B::L_Tetromino_90, &B::L_Tetromino_180,
                                                   &B::L_Tetromino_270};
constexpr std::array<const ShapeGrid*, 4> J4_GRIDS{&B::J_Tetromino_0, &B::J_Tetromino_90, &B::J_Tetromino_180,
                                                   &B::J_Tetromino_270};
constexpr std::array<const ShapeGrid*, 2> S4_GRIDS{&B::S_Tetromino_0, &B::S_Tetromino_90};
constexpr std::array<const ShapeGrid*, 2> Z4_GRIDS{&B::Z_Tetromino_0, &B::Z_Tetromino_90};
// The number in a K5 name equals its BlockId, so K5_7_GRIDS has to stand at index 7 of
// GRIDS_BY_ID, after the seven four-cell shapes.
constexpr std::array<const ShapeGrid*, 4> K5_7_GRIDS{&B::K5_7_0, &B::K5_7_90, &B::K5_7_180, &B::K5_7_270};
constexpr std::array<const ShapeGrid*, 2> K5_8_GRIDS{&B::K5_8_0, &B::K5_8_90};
constexpr std::array<const ShapeGrid*, 1> K5_9_GRIDS{&B::K5_9_0};
constexpr std::array<const ShapeGrid*, 4> K5_10_GRIDS{&B::K5_10_0, &B::K5_10_90, &B::K5_10_180, &B::K5_10_270};
constexpr std::array<const ShapeGrid*, 4> K5_11_GRIDS{&B::K5_11_0, &B::K5_11_90, &B::K5_11_180, &B::K5_11_270};
constexpr std::array<const ShapeGrid*, 4> K5_12_GRIDS{&B::K5_12_0, &B::K5_12_90, &B::K5_12_180, &B::K5_12_270};
constexpr std::array<const ShapeGrid*, 2> K5_13_GRIDS{&B::K5_13_0, &B::K5_13_90};
constexpr std::array<const ShapeGrid*, 2> K5_14_GRIDS{&B::K5_14_0, &B::K5_14_90};
constexpr std::array<const ShapeGrid*, 4> K5_15_GRIDS{&B::K5_15_0, &B::K5_15_90, &B::K5_15_180, &B::K5_15_270};
constexpr std::array<const ShapeGrid*, 4> K5_16_GRIDS{&B::K5_16_0, &B::K5_16_90, &B::K5_16_180, &B::K5_16_270};
constexpr std::array<const ShapeGrid*, 4> K5_17_GRIDS{&B::K5_17_0, &B::K5_17_90, &B::K5_17_180, &B::K5_17_270};
constexpr std::array<const ShapeGrid*, 4> K5_18_GRIDS{&B::K5_18_0, &B::K5_18_90, &B::K5_18_180, &B::K5_18_270};

// Indexed by BlockId.
constexpr std::array<std::span<const ShapeGrid* const>, BLOCK_ID_COUNT> GRIDS_BY_ID{
    O_GRIDS,     T4_GRIDS,    I4_GRIDS,    L4_GRIDS,    J4_GRIDS,    S4_GRIDS,    Z4_GRIDS,
    K5_7_GRIDS,  K5_8_GRIDS,  K5_9_GRIDS,  K5_10_GRIDS, K5_11_GRIDS, K5_12_GRIDS, K5_13_GRIDS,
    K5_14_GRIDS, K5_15_GRIDS, K5_16_GRIDS, K5_17_GRIDS, K5_18_GRIDS,
};

}  // namespace

std::span<const ShapeGrid* const> Block::GridsOf(int blockId) {
    // The check comes before the cast, which would turn -1 into a huge index; -1 and 19 both give
    // an empty span.
    if (!IsValidBlockId(blockId)) return {};
    return GRIDS_BY_ID[static_cast<std::size_t>(blockId)];
}

Block::Block(int currentIndex, const ShapeGrid& g0) : Block(currentIndex, currentIndex, g0) {}

// The address of g0 is stored, so the grid must outlive the Block; the static grids of the class
// do, a temporary would not.
Block::Block(int vystIndex, int currentIndex, const ShapeGrid& g0)
    : OutwardId(vystIndex), SortKey(currentIndex), gridsByAngle{&g0} {}

Block::Block(int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90) : Block(currentIndex, currentIndex, g0, g90) {}

Block::Block(int vystIndex, int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90)
    : OutwardId(vystIndex), SortKey(currentIndex), gridsByAngle{&g0, &g90} {}

Block::Block(int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90, const ShapeGrid& g180, const ShapeGrid& g270)
    : Block(currentIndex, currentIndex, g0, g90, g180, g270) {}

// The argument order fixes the angle indices: g180 lands at position 2, where LeftmostColumn(2)
// reads it.
Block::Block(int vystIndex, int currentIndex, const ShapeGrid& g0, const ShapeGrid& g90, const ShapeGrid& g180,
             const ShapeGrid& g270)
    : OutwardId(vystIndex), SortKey(currentIndex), gridsByAngle{&g0, &g90, &g180, &g270} {}

int Block::LeftmostColumn(int angle) const {
    // The limit is this shape's own number of orientations, not ANGLE_COUNT: angle 2 throws for a
    // shape with two grids.
    if (angle < 0 || angle >= static_cast<int>(gridsByAngle.size()))
        throw std::out_of_range("Block::LeftmostColumn: no such orientation");
    // The first filled index equals a column because row 0 of each grid has a filled cell:
    // T_Tetromino_0 begins with ".X." and gives 1, K5_12_180 begins with "..X" and gives 2.
    return gridsByAngle[static_cast<std::size_t>(angle)]->FirstFilledIndex();
}

}  // namespace tessera::generation
