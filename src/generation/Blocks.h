#pragma once

#include <vector>

#include "generation/Block.h"

namespace tessera::generation {

// The solver catalogue: the ordered shape list the solver walks. A shape's
// position in Catalogue is its ordinal for one attempt; the solver
// shuffles the list, OutwardId stays the shape's identity.
class Blocks {
public:
    // The 18 generation shapes (every BlockId but BLOCK_W_K5), sorted by
    // SortKey, which keeps BlockId order.
    static Blocks SolverCatalogue();

    // Orientations of the shape at list position ordinal, minus 1 (0, 1 or 3).
    int LastAngle(int ordinal) const {
        return static_cast<int>(Catalogue[static_cast<std::size_t>(ordinal)].gridsByAngle.size()) - 1;
    }

    int Count() const { return static_cast<int>(Catalogue.size()); }

    // Stable, so equal keys keep their order.
    void SortBySortKey();

    std::vector<Block> Catalogue;
};

}  // namespace tessera::generation
