#pragma once

#include <vector>

namespace tessera::generation {

struct CellOffset {
    int x = 0;  // column offset
    int y = 0;  // row offset

    friend bool operator==(const CellOffset&, const CellOffset&) = default;
};

// The cell offsets a piece or hint template carries for one angle index.
struct BlockShape {
    std::vector<CellOffset> points;

    // The squares of shape blockId at angleIndex as offsets from the anchor
    // cell (x = column - LeftmostColumn, y = row), so a hint drawn at the
    // anchor covers exactly the cells the solver filled. Shapes with fewer
    // than four orientations repeat them (a half turn of an S is an S).
    // Empty for an unknown shape or a negative angle.
    static BlockShape FromCatalogue(int blockId, int angleIndex);

    // Width and height in cells at angleIndex (0, 0 for an unknown shape).
    static CellOffset SizeInCells(int blockId, int angleIndex);
};

}  // namespace tessera::generation
