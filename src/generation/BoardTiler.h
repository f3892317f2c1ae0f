#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/BoardCells.h"
#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace tessera::generation {

// Finds tilings of a board for its stored solutions with an exact-cover
// search of its own, apart from the game's solver, so each checks the other.
// Orientations are made here by turning each catalogue shape's first grid.
class BoardTiler {
public:
    struct Orientation {
        int blockId = 0;
        int angleIndex = 0;
        std::vector<generation::GridCell> squares;  // (column, row) offsets, row 0 at the bottom
        int anchorColumn = 0;                       // leftmost square of row 0
    };

    BoardTiler();

    const std::vector<Orientation>& Orientations() const { return orientations; }

    // Whether the orientations made by turning are the catalogue's grids, in
    // its order and angle numbering; stored solutions name them by angle.
    bool MatchesCatalogue() const;

    // Up to wanted distinct tilings; fewer when the board has fewer or the
    // search gives up. Deterministic for a seed.
    std::vector<generation::StoredSolution> FindTilings(const generation::BoardCells& board, int wanted,
                                                        std::uint64_t seed) const;

private:
    std::vector<Orientation> orientations;
};

}  // namespace tessera::generation
