#pragma once
// Chooses the places around a painted picture where its pieces are laid out,
// by the rules the 48 boards keep: inside the table, off the board and the
// corners the pause button and the display keep, each side at least a square
// piece. The free table is covered greedily with its largest free rectangles;
// a few gaps around the board are tried and the game's own layout, run on
// the picture's tilings, picks the set that keeps pieces apart best.
#include <vector>

#include "generation/BoardTemplate.h"
#include "generation/SolutionFile.h"

namespace menus {

class PicturePlaces {
public:
    static std::vector<tessera::generation::PlaceDefinition> Choose(
        const tessera::generation::BoardTemplate& board, const std::vector<tessera::generation::StoredSolution>& tilings);

    // The free table as rectangles for a board kept `gap` tenths of a unit
    // clear of its pieces; what Choose picks from.
    static std::vector<tessera::generation::PlaceDefinition> Cover(int boardWidth, int boardHeight, int gap);
};

}  // namespace menus
