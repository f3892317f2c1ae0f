#pragma once

#include <cstdint>
#include <vector>

#include "generation/Blocks.h"
#include "generation/SolverRecords.h"

namespace tessera::generation {

// One move of the search: an anchor cell and the alternative tried there,
// with where its shape and orientation cycles started.
struct Tah {
    Suradnice2D bod;                    // first free cell when the move was made
    PCBlockIndexUhla PcKockyIndexUhla;  // the alternative tried or placed
    int indexPrvejKocky = 0;            // the shape cycle ends before this ordinal recurs
    int indexUhlaPrvejKocky = 0;        // the orientation cycle ends before this recurs

    // A move read from a stored solution: its first alternative is _pckocky.
    Tah(Suradnice2D _bod, PCBlockIndexUhla _pckocky);

    // The move after one whose shape had ordinal poslKocka (-1 for the first
    // move): the next shape in the list, at a random first orientation drawn
    // from the move type's own generator.
    Tah(Suradnice2D _bod, const Blocks& _kocky, int poslKocka);

    // A seeded run (tests, --seed) fixes the move type's generator; otherwise
    // it keeps the clock seed it took at the first move.
    static void SeedGenerator(std::uint32_t seed);
};

struct ZoznamTahov {
    std::vector<Tah> zoznamTahov;  // a stack: the last entry is the move being tried
};

}  // namespace tessera::generation
