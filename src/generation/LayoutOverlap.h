#pragma once

#include <vector>

#include "generation/BoardTemplate.h"
#include "generation/RandomSource.h"
#include "generation/SolutionFile.h"

namespace tessera::generation {

// How a board's places hold a level's pieces: the game's own layout is run on
// the cards and areas the pieces generator makes from a tiling and the places,
// and every laid-out piece's bounding box (at its solution angle) is tested.
struct LayoutCounts {
    long long pieces = 0;
    long long overPieces = 0;  // the box overlaps another piece's box
    long long overBoard = 0;   // the box overlaps the bounding box of the board's cells
    long long offTable = 0;    // clamping to the table would move the piece

    double OverPiecesShare() const { return Share(overPieces); }
    double OverBoardShare() const { return Share(overBoard); }
    double OffTableShare() const { return Share(offTable); }
    // What a search for better places lowers: the three shares together.
    double Cost() const { return OverPiecesShare() + OverBoardShare() + OffTableShare(); }

    LayoutCounts& operator+=(const LayoutCounts& o) {
        pieces += o.pieces;
        overPieces += o.overPieces;
        overBoard += o.overBoard;
        offTable += o.offTable;
        return *this;
    }

private:
    double Share(long long n) const { return pieces > 0 ? static_cast<double>(n) / static_cast<double>(pieces) : 0.0; }
};

// The same with the game's whole start of a level: layout, table angles of
// the rotatable modes and the settling step, measured on the pieces' cells.
struct SettledCounts {
    long long levels = 0;
    long long pieces = 0;
    long long overPieces = 0;  // a cell lies over a cell of another piece
    long long overBoard = 0;   // a cell lies over a cell of the board
    long long underPanel = 0;  // a cell under a display control or off the table, or clamping would move it
    long long unsettled = 0;   // the settling step found no free spot
    long long gapless = 0;     // it found one only without the gap
    double largestMove = 0;    // pixels
    double largestSeconds = 0;  // the slowest level start (layout and settling), processor time
    double totalSeconds = 0;

    double OverPiecesShare() const { return Share(overPieces); }
    double OverBoardShare() const { return Share(overBoard); }
    double UnderPanelShare() const { return Share(underPanel); }
    bool AllApart() const { return overPieces == 0 && overBoard == 0 && underPanel == 0 && unsettled == 0; }

    SettledCounts& operator+=(const SettledCounts& o);

private:
    double Share(long long n) const { return pieces > 0 ? static_cast<double>(n) / static_cast<double>(pieces) : 0.0; }
};

class LayoutOverlap {
public:
    // The table in pixels (100 per world unit): the 16:9 design view less
    // its paddings, and the corners where clamping moves a piece's centre
    // (the pause button top left, the HUD top right and bottom right).
    static constexpr int PIXELS_PER_UNIT = 100;
    static constexpr int CELL_PIXELS = 80;

    // One layout of one tiling: the cards in the tiling's order, the areas
    // in the places' order, exactly as the pieces generator builds them.
    static LayoutCounts MeasureOnce(const generation::BoardTemplate& board,
                                    const std::vector<generation::PlaceDefinition>& places,
                                    const generation::StoredSolution& tiling, generation::RandomSource& random);

    // Every tiling laid out layoutsPerTiling times.
    static LayoutCounts Measure(const generation::BoardTemplate& board,
                                const std::vector<generation::PlaceDefinition>& places,
                                const std::vector<generation::StoredSolution>& tilings, int layoutsPerTiling,
                                generation::RandomSource& random);

    // One start of a level on the 16:9 design view, as the pieces generator
    // makes it, in a rotatable mode or not.
    static SettledCounts MeasureSettledOnce(const generation::BoardTemplate& board, const generation::StoredSolution& tiling,
                                            bool rotatable, generation::RandomSource& random);
    // levels starts, cycling through the tilings.
    static SettledCounts MeasureSettled(const generation::BoardTemplate& board,
                                        const std::vector<generation::StoredSolution>& tilings, bool rotatable, int levels,
                                        generation::RandomSource& random);

    // Tilings found by the game's solver, as many as count, giving up after
    // maxAttempts attempts.
    static std::vector<generation::StoredSolution> SolverTilings(const generation::BoardCells& cells, int count,
                                                                 int maxAttempts, generation::RandomSource& random);
};

}  // namespace tessera::generation
