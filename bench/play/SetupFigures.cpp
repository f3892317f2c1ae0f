// Per board: the frames the pieces' wait takes (frames with solver attempts,
// the last of which lays the pieces on the table: median, 99th percentile and
// worst over the starts, and the 99th percentile per mode), the frames from
// the scene's start to the pieces on the table before any tip or countdown,
// and the longest set-up work done outside the solver's frames (board
// template, hints, layout and pieces), which must fit in one frame.
//   play_setup_figures [starts per board, 200]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "LevelHarness.h"
#include "play/Board.h"
#include "play/BlockPiecesGenerator.h"
#include "play/BlockTable.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(4, std::atoi(argv[1])) : 200;
    LevelHarness harness;
    auto percentile = [](std::vector<int> v, double q) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
    };
    std::printf("%d starts per board, the modes in turn\n", runs);
    std::printf("board  cells  wait frames med p99 max  p99 N/H/NT/HT  to pieces med p99  stored  "
                "set-up max ms (template, hints, pieces)\n");
    double worst = 0;
    int worstWait = 0;
    for (int board = 0; board < 48; ++board) {
        std::vector<int> frames;
        std::vector<int> waits;
        std::vector<int> modeWaits[4];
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
            waits.push_back(stats.solverFrames);
            modeWaits[run % 4].push_back(stats.solverFrames);
            stored += stats.fromStoredSolution ? 1 : 0;
            templateMax = std::max(templateMax, game->table->BuildSeconds());
            hintsMax = std::max(hintsMax, stats.hintsSeconds);
            piecesMax = std::max(piecesMax, stats.blocksSeconds);
            cells = 0;
            for (const auto* slot : game->table->GetBoard()->Slots()) cells += slot ? 1 : 0;
        }
        if (frames.empty()) continue;
        const double setup = (templateMax + hintsMax + piecesMax) * 1000;
        worst = std::max(worst, setup);
        const int waitMax = percentile(waits, 1.0);
        worstWait = std::max(worstWait, percentile(waits, 0.99));
        std::printf("%5d  %5d  %15d %3d %3d  %3d/%d/%d/%d  %13d %3d  %3d/%-3d  %6.2f (%.2f, %.2f, %.2f)\n", board, cells,
                    percentile(waits, 0.5), percentile(waits, 0.99), waitMax, percentile(modeWaits[0], 0.99),
                    percentile(modeWaits[1], 0.99), percentile(modeWaits[2], 0.99), percentile(modeWaits[3], 0.99),
                    percentile(frames, 0.5), percentile(frames, 0.99), stored, runs, setup, templateMax * 1000,
                    hintsMax * 1000, piecesMax * 1000);
    }
    std::printf("worst p99 of the pieces' wait: %d frames (goal: 2)\n", worstWait);
    std::printf("worst set-up work outside the solver's frames: %.2f ms (one frame: 16.7 ms)\n", worst);
    return 0;
}
