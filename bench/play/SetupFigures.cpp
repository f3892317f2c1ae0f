// Per board: the frames from the scene's start to the pieces lying on the
// table, before any tip or countdown (median and 99th percentile over many
// starts), and the longest
// set-up work done outside the solver's frames (board template, hints,
// layout and pieces), which must fit in one frame.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "LevelHarness.h"
#include "play/BlockBoard.h"
#include "play/BlockPiecesGenerator.h"
#include "play/BlockTable.h"
#include "play/Board.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    LevelHarness harness;
    std::printf("board  cells  frames median  p99  max   stored  set-up max ms (template, hints, pieces)\n");
    double worst = 0;
    for (int board = 0; board < 48; ++board) {
        std::vector<int> frames;
        double templateMax = 0, hintsMax = 0, piecesMax = 0;
        int stored = 0, cells = 0;
        for (int run = 0; run < runs; ++run) {
            const core::LevelMode mode = static_cast<core::LevelMode>(run % 4);
            const int f = harness.Start(board, mode, 600, LevelHarness::Until::PiecesOnTable);
            const play::BlockGame* game = play::BlockGame::Current();
            if (f < 0 || !game) {
                std::printf("%5d  did not start: %s\n", board, game ? game->StartError().c_str() : "?");
                break;
            }
            frames.push_back(f);
            const auto& stats = game->piecesGenerator->GetStats();
            stored += stats.fromStoredSolution ? 1 : 0;
            templateMax = std::max(templateMax, game->table->BuildSeconds());
            hintsMax = std::max(hintsMax, stats.hintsSeconds);
            piecesMax = std::max(piecesMax, stats.blocksSeconds);
            cells = 0;
            for (const auto* slot : game->table->GetBoard()->Slots()) cells += slot ? 1 : 0;
        }
        if (frames.empty()) continue;
        std::sort(frames.begin(), frames.end());
        const int median = frames[frames.size() / 2];
        const int p99 = frames[std::min(frames.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(frames.size())))];
        const double setup = (templateMax + hintsMax + piecesMax) * 1000;
        worst = std::max(worst, setup);
        std::printf("%5d  %5d  %13d  %3d  %3d   %3d/%-3d  %6.2f (%.2f, %.2f, %.2f)\n", board, cells, median, p99,
                    frames.back(), stored, runs, setup, templateMax * 1000, hintsMax * 1000, piecesMax * 1000);
    }
    std::printf("worst set-up work outside the solver's frames: %.2f ms (one frame: 16.7 ms)\n", worst);
    return 0;
}
