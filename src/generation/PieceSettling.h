#pragma once

#include <vector>

#include "generation/PlayTable.h"
#include "generation/CardLayout.h"

namespace tessera::generation {

// The settling step after the layout: the pieces that overlap something (the
// board, another piece, a display control, the table's edge) are moved, each
// to the nearest free spot, until every cell of every piece lies apart from
// the board and from every other piece with a small gap, inside the table.
// It works on the pieces' own cells, not their bounding boxes, so pieces may
// interlock. A piece that lies free stays exactly where it was laid.
class PieceSettling {
public:
    static constexpr int CELL = 80;  // pixels per cell
    static constexpr int GAP = 10;   // pixels kept free around a piece
    static constexpr int STEP = 10;  // pixels between the spots tried for a moved piece
    // Spots, cell edges and gaps then all lie on one grid of STEP pixels.
    static_assert(CELL / 2 % STEP == 0 && GAP % STEP == 0);

    struct Piece {
        Point2D centre;             // the bounding box's centre, where the piece turns
        std::vector<Point2D> cells;  // each cell's centre from the piece's centre, a multiple of CELL / 2
    };

    struct Result {
        int moved = 0;           // moves made (a piece that swaps places may move twice)
        int unsettled = 0;       // pieces left where they were: no free spot anywhere
        int gapless = 0;         // pieces that found a spot only without the gap
        double largestMove = 0;  // pixels
    };

    // obstacles: the board's cells (and anything else pieces must keep off).
    static Result Settle(std::vector<Piece>& pieces, const std::vector<PixelRect>& obstacles, const PlayTable& table);

    // The square of a piece's cell, in pixels.
    static PixelRect CellRect(Point2D centre, Point2D cell) {
        return {centre.X + cell.X - CELL / 2, centre.Y + cell.Y - CELL / 2, centre.X + cell.X + CELL / 2,
                centre.Y + cell.Y + CELL / 2};
    }
    // Where the piece may not lie on the table: a cell off the table or in a
    // display control, or its centre in a corner that pushes pieces out.
    static bool OffTable(const Piece& piece, Point2D centre, const PlayTable& table);
};

}  // namespace tessera::generation
