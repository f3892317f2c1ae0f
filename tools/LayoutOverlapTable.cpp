// One row per board: how the game's layout spreads a level's pieces over the
// board's places. For the stored tilings and tilings found by the game's
// solver, each laid out a few times, the share of pieces whose bounding box
// overlaps another piece, overlaps the board's cells, or would be moved by
// clamping to the table (outside the table's paddings, or its centre in the
// pause button or HUD corners).
//
//   tessera_layout_overlap [assets dir] [solver tilings per board] [layouts per tiling] [seed]
//
// With --settled, the whole start of a level instead, in each of the four
// modes: layout, table angles of the rotatable modes and the settling step,
// measured on the pieces' cells (over another piece, over the board, under a
// display control), with the largest move and the time of the settling step.
//
//   tessera_layout_overlap --settled [assets dir] [levels per board and mode] [solver tilings per board] [seed]

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "generation/BoardChecker.h"
#include "generation/LayoutOverlap.h"
#include "generation/Move.h"

using namespace tessera;

namespace {

struct Loaded {
    generation::BoardTemplate board;
    std::vector<generation::StoredSolution> tilings;
};

// The board's template with its stored tilings and solverTilings more found
// by the game's solver.
bool Load(const std::filesystem::path& assets, int index, int solverTilings, generation::RandomSource& random,
          Loaded& out) {
    const std::string name = generation::BoardName(index);
    const auto loaded = generation::LoadBoardTemplate(assets / "boards" / (name + ".json"));
    if (!loaded.board) {
        std::printf("%s\n", loaded.error.c_str());
        return false;
    }
    out.board = *loaded.board;
    std::string why;
    out.tilings = generation::SolutionFileReader::FromFile(assets / "solutions" / name)
                      .ReadAll(out.board.Cells(), why)
                      .value_or(std::vector<generation::StoredSolution>{});
    for (auto& t : generation::LayoutOverlap::SolverTilings(out.board.Cells(), solverTilings, 200 * solverTilings, random))
        out.tilings.push_back(std::move(t));
    return true;
}

int Settled(const std::filesystem::path& assets, int levels, int solverTilings, unsigned long long seed) {
    constexpr int BOARDS = generation::BoardChecker::BOARD_COUNT;
    constexpr const char* MODES[] = {"Normal", "Hard", "NormalTimed", "HardTimed"};
    std::vector<Loaded> boards(BOARDS);
    std::vector<std::array<generation::SettledCounts, 4>> counts(BOARDS);
    // The tilings are found here, one board after another, each from its own seed.
    for (int i = 0; i < BOARDS; ++i) {
        generation::SeededRandomSource random(seed * 1000 + static_cast<unsigned long long>(i));
        if (!Load(assets, i, solverTilings, random, boards[static_cast<std::size_t>(i)])) return 1;
    }
    std::atomic<int> next{0};
    // Four workers at most: the machine is shared.
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (int i = next++; i < BOARDS; i = next++) {
                generation::SeededRandomSource random(seed * 7919 + static_cast<unsigned long long>(i));
                for (int m = 0; m < 4; ++m)
                    counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(m)] = generation::LayoutOverlap::MeasureSettled(
                        boards[static_cast<std::size_t>(i)].board, boards[static_cast<std::size_t>(i)].tilings,
                        m == 1 || m == 3, levels, random);
            }
        });
    for (auto& w : workers) w.join();

    std::printf("%-8s %5s %6s %8s %8s %8s %9s %9s %9s %9s\n", "board", "cells", "pieces", "pieces%", "board%", "panel%",
                "gapless%", "move max", "ms mean", "ms max");
    std::array<generation::SettledCounts, 4> modes{};
    generation::SettledCounts all;
    for (int i = 0; i < BOARDS; ++i) {
        generation::SettledCounts board;
        for (int m = 0; m < 4; ++m) {
            board += counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(m)];
            modes[static_cast<std::size_t>(m)] += counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(m)];
        }
        all += board;
        const double levelsRun = static_cast<double>(std::max(1LL, board.levels));
        std::printf("%-8s %5d %6.1f %7.2f%% %7.2f%% %7.2f%% %8.2f%% %7.2f u %9.3f %9.3f\n",
                    generation::BoardName(i).c_str(), boards[static_cast<std::size_t>(i)].board.Cells().Count(),
                    static_cast<double>(board.pieces) / levelsRun, 100.0 * board.OverPiecesShare(),
                    100.0 * board.OverBoardShare(), 100.0 * board.UnderPanelShare(),
                    100.0 * static_cast<double>(board.gapless) / static_cast<double>(std::max(1LL, board.pieces)),
                    board.largestMove / 100.0, 1000.0 * board.totalSeconds / levelsRun, 1000.0 * board.largestSeconds);
    }
    for (int m = 0; m < 4; ++m) {
        const generation::SettledCounts& c = modes[static_cast<std::size_t>(m)];
        std::printf("%-11s %lld levels: %.2f%% over pieces, %.2f%% over the board, %.2f%% under a panel, %lld unsettled\n",
                    MODES[m], c.levels, 100.0 * c.OverPiecesShare(), 100.0 * c.OverBoardShare(),
                    100.0 * c.UnderPanelShare(), c.unsettled);
    }
    std::printf("all boards: %lld levels, %lld pieces; largest move %.2f units; settling %.3f ms per level on average, "
                "%.3f ms at most\n",
                all.levels, all.pieces, all.largestMove / 100.0,
                1000.0 * all.totalSeconds / static_cast<double>(std::max(1LL, all.levels)), 1000.0 * all.largestSeconds);
    return all.AllApart() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--settled") == 0) {
        const std::filesystem::path assets = argc > 2 ? argv[2] : TESSERA_ASSETS_DIR;
        const int levels = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000;
        const int solverTilings = argc > 4 ? std::max(0, std::atoi(argv[4])) : 50;
        const auto seed = argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1ULL;
        return Settled(assets, levels, solverTilings, seed);
    }
    const std::filesystem::path assets = argc > 1 ? argv[1] : TESSERA_ASSETS_DIR;
    const int solverTilings = argc > 2 ? std::max(0, std::atoi(argv[2])) : 200;
    const int layouts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    const auto seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1ULL;
    generation::SeededRandomSource random(seed);

    std::printf("%-8s %-14s %5s %6s %6s %8s %8s %8s\n", "board", "picture", "cells", "pieces", "places", "pieces%",
                "board%", "table%");
    generation::LayoutCounts all;
    for (int i = 0; i < generation::BoardChecker::BOARD_COUNT; ++i) {
        Loaded loaded;
        if (!Load(assets, i, solverTilings, random, loaded)) return 1;
        const generation::BoardTemplate& board = loaded.board;
        const auto& tilings = loaded.tilings;
        const generation::LayoutCounts counts = generation::LayoutOverlap::Measure(board, board.places, tilings, layouts, random);
        all += counts;
        const double pieces = counts.pieces > 0 ? static_cast<double>(counts.pieces) /
                                                      static_cast<double>(tilings.size() * static_cast<std::size_t>(layouts))
                                                : 0.0;
        std::printf("%-8s %-14.14s %5d %6.1f %6zu %7.1f%% %7.1f%% %7.1f%%\n", generation::BoardName(i).c_str(),
                    board.picture.title.c_str(), board.Cells().Count(), pieces, board.places.size(),
                    100.0 * counts.OverPiecesShare(), 100.0 * counts.OverBoardShare(), 100.0 * counts.OffTableShare());
    }
    std::printf("all boards: %.1f%% over pieces, %.1f%% over the board, %.1f%% moved by clamping\n",
                100.0 * all.OverPiecesShare(), 100.0 * all.OverBoardShare(), 100.0 * all.OffTableShare());
    return 0;
}
