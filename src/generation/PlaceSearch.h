#pragma once
// A search, per board, for places that let the game's layout spread the
// level's pieces without overlaps: candidate place sets are cut from the free
// table around the board (a grid of cut lines through the board's, the
// table's and the corners' edges plus free cuts, its free cells grown into
// rectangles), each is measured on a fixed pool of tilings, and a hill climb
// keeps the best.
#include <filesystem>
#include <string>
#include <vector>

#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace tessera::generation {

class PlaceSearch {
public:
    // Solver tilings added to a board's stored ones for the pool.
    static constexpr int SOLVER_TILINGS = 120;

    struct Result {
        double before = 0;  // cost of the board's own places
        double after = 0;   // cost of the best set found (before when none beat it)
        std::vector<PlaceDefinition> best;
    };

    // Six climbs from the board's places and from mutated starts; the same
    // seed gives the same places.
    static Result Climb(const BoardTemplate& board, const std::vector<StoredSolution>& pool, int iterations,
                        unsigned seed);

    // The "places" member of a template as the board files write it.
    static std::string PlacesJson(const std::vector<PlaceDefinition>& places);
    // Replaces the places of a board file, leaving the rest of its text alone.
    static bool WritePlaces(const std::filesystem::path& file, const std::vector<PlaceDefinition>& places);
};

}  // namespace tessera::generation
