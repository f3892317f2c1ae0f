// One row per board: how the game's layout spreads a level's pieces over the
// board's places. For the stored tilings and tilings found by the game's
// solver, each laid out a few times, the share of pieces whose bounding box
// overlaps another piece, overlaps the board's cells, or would be moved by
// clamping to the table (outside the table's paddings, or its centre in the
// pause button or HUD corners).
//
//   tessera_layout_overlap [assets dir] [solver tilings per board] [layouts per tiling] [seed]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BoardChecker.h"
#include "LayoutOverlap.h"

using namespace tessera;

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : TESSERA_ASSETS_DIR;
    const int solverTilings = argc > 2 ? std::max(0, std::atoi(argv[2])) : 200;
    const int layouts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    const auto seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1ULL;
    generation::SeededRandomSource random(seed);

    std::printf("%-8s %-14s %5s %6s %6s %8s %8s %8s\n", "board", "picture", "cells", "pieces", "places", "pieces%",
                "board%", "table%");
    tools::LayoutCounts all;
    for (int i = 0; i < tools::BoardChecker::BOARD_COUNT; ++i) {
        const std::string name = generation::BoardName(i);
        const auto loaded = generation::LoadBoardTemplate(assets / "boards" / (name + ".json"));
        if (!loaded.board) {
            std::printf("%s\n", loaded.error.c_str());
            return 1;
        }
        const generation::BoardTemplate& board = *loaded.board;
        std::string why;
        auto tilings = generation::SolutionFileReader::FromFile(assets / "solutions" / name)
                           .ReadAll(board.Cells(), why)
                           .value_or(std::vector<generation::StoredSolution>{});
        for (auto& t : tools::LayoutOverlap::SolverTilings(board.Cells(), solverTilings, 200 * solverTilings, random))
            tilings.push_back(std::move(t));
        const tools::LayoutCounts counts = tools::LayoutOverlap::Measure(board, board.places, tilings, layouts, random);
        all += counts;
        const double pieces = counts.pieces > 0 ? static_cast<double>(counts.pieces) /
                                                      static_cast<double>(tilings.size() * static_cast<std::size_t>(layouts))
                                                : 0.0;
        std::printf("%-8s %-14.14s %5d %6.1f %6zu %7.1f%% %7.1f%% %7.1f%%\n", name.c_str(), board.picture.title.c_str(),
                    board.Cells().Count(), pieces, board.places.size(), 100.0 * counts.OverPiecesShare(),
                    100.0 * counts.OverBoardShare(), 100.0 * counts.OffTableShare());
    }
    std::printf("all boards: %.1f%% over pieces, %.1f%% over the board, %.1f%% moved by clamping\n",
                100.0 * all.OverPiecesShare(), 100.0 * all.OverBoardShare(), 100.0 * all.OffTableShare());
    return 0;
}
