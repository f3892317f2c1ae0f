#pragma once

#include <vector>

#include "generation/BoardCells.h"
#include "generation/BoardTemplate.h"
#include "generation/PieceSettling.h"
#include "generation/PlayTable.h"
#include "generation/RandomSource.h"
#include "generation/CardLayout.h"

namespace tessera::generation {

// Where a level's pieces lie when it starts, as the pieces generator makes it:
// one card per piece of the tiling (its bounding box at the solution angle),
// one area per board place, the layout over the areas, a random quarter turn
// per piece in the rotatable modes, then the settling step that moves the
// pieces lying over something. The game creates its pieces from the result;
// the board tools measure the same result.
class PieceLayout {
public:
    struct Kind {
        int blockId = 0;
        int angleIndex = 0;  // at its place in the tiling
    };

    struct Laid {
        int solutionIndex = 0;  // the piece's position in the tiling
        int blockId = 0;
        int angleIndex = 0;     // as it lies on the table
        Point2D laidOut;          // the layout's centre, before settling
        Point2D centre;           // where it lies, pixels
        std::vector<Point2D> cells;  // its cells' centres from its centre, pixels
    };

    struct Result {
        std::vector<Laid> pieces;
        PieceSettling::Result settling;
        double settlingSeconds = 0;  // wall-clock time of the settling step
    };

    // The card of each piece and the area of each place, in pixels, as the
    // layout takes them (every value truncated toward zero).
    static std::vector<Card> CardsOf(const std::vector<Kind>& tiling);
    static std::vector<Area> AreasOf(const std::vector<PlaceDefinition>& places);
    // The centres of a piece's cells from its bounding box's centre, turned
    // angleIndex quarter turns clockwise, as the piece is drawn.
    static std::vector<Point2D> CellOffsets(int blockId, int angleIndex);
    // The squares of the board's cells around the view's centre, pixels.
    static std::vector<PixelRect> BoardRects(const BoardCells& board);

    // The angle a piece lies at on the table: a random quarter turn in the
    // rotatable modes, else its angle in the tiling.
    static int AngleOnTable(int angle, bool rotatable, RandomSource& random) {
        return rotatable ? random.Range(0, 4) : angle;
    }

    // The random draws, in order: the layout's, then one angle per piece in
    // the rotatable modes.
    static Result Lay(const BoardCells& board, const std::vector<PlaceDefinition>& places, const std::vector<Kind>& tiling,
                      bool rotatable, const PlayTable& table, RandomSource& random);
};

}  // namespace tessera::generation
