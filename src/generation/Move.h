#pragma once

#include <cstdint>
#include <vector>

#include "generation/Blocks.h"
#include "generation/RandomSource.h"
#include "generation/SolverRecords.h"

namespace tessera::generation {

// One move of the search: an anchor cell and the alternative tried there,
// with where its shape and orientation cycles started.
struct Move {
    CellPos anchor;                    // first free cell when the move was made
    Alternative Choice;  // the alternative tried or placed
    int firstOrdinal = 0;            // the shape cycle ends before this ordinal recurs
    int firstAngle = 0;        // the orientation cycle ends before this recurs

    // A move read from a stored solution: its first alternative is the one given.
    Move(CellPos anchor, Alternative alternative);

    // The move after one whose shape had ordinal lastOrdinal (-1 for the first
    // move): the next shape in the list, at a random first orientation drawn
    // from the attempt's move draws.
    Move(CellPos anchor, const Blocks& blocks, int lastOrdinal, SplitMix& draws);
};

struct MoveStack {
    std::vector<Move> moves;  // a stack: the last entry is the move being tried
};

}  // namespace tessera::generation
