#pragma once

#include <vector>

#include "generation/Block.h"

namespace tessera::generation {

// The solver catalogue: the ordered shape list the solver walks. A shape's
// position in ZoznamKociek is its ordinal for one attempt; the solver
// shuffles the list, IndexVystupny stays the shape's identity.
class Blocks {
public:
    // The 18 generation shapes (every BlockId but BLOCK_W_K5), sorted by
    // IndexAktual, which keeps BlockId order.
    static Blocks SolverCatalogue();

    // Orientations of the shape at list position pcKocky, minus 1 (0, 1 or 3).
    int MaxIndexKocky(int pcKocky) const {
        return static_cast<int>(ZoznamKociek[static_cast<std::size_t>(pcKocky)].popisKocky.size()) - 1;
    }

    int Count() const { return static_cast<int>(ZoznamKociek.size()); }

    // Stable, so equal keys keep their order.
    void SortByIndexAktual();

    std::vector<Block> ZoznamKociek;
};

}  // namespace tessera::generation
