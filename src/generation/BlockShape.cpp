/*
 * Turns a catalogue grid into anchor-relative cell offsets or a bounding size, with both methods
 * sharing one lookup that yields null for bad input.
 */
#include "generation/BlockShape.h"

#include "generation/Block.h"

namespace tessera::generation {

namespace {

const ShapeGrid* GridAt(int blockId, int angleIndex) {
    auto grids = Block::GridsOf(blockId);
    if (grids.empty() || angleIndex < 0) return nullptr;
    // The empty check above also keeps this modulo from dividing by zero. Angle 3 of a
    // two-orientation shape gives 3 % 2 = 1.
    return grids[static_cast<std::size_t>(angleIndex) % grids.size()];
}

}  // namespace

BlockShape BlockShape::FromCatalogue(int blockId, int angleIndex) {
    BlockShape shape;
    const ShapeGrid* grid = GridAt(blockId, angleIndex);
    if (grid == nullptr) return shape;
    // Offsets can be negative: ".X./XXX" has anchor column 1, so its upper row gives x from -1 to
    // 1.
    const int anchorCol = grid->FirstFilledIndex();
    for (int r = 0; r < grid->rows; ++r)
        for (int c = 0; c < grid->cols; ++c)
            if (grid->At(r, c) != 0) shape.points.push_back({c - anchorCol, r});
    return shape;
}

CellOffset BlockShape::SizeInCells(int blockId, int angleIndex) {
    const ShapeGrid* grid = GridAt(blockId, angleIndex);
    if (grid == nullptr) return {};
    return {grid->cols, grid->rows};
}

}  // namespace tessera::generation
