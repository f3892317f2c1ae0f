// The start of a level on the largest boards: layout, table angles and the
// settling step that moves pieces apart, as the pieces generator runs it in
// one frame. Counters: the slowest start seen and how far pieces moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "generation/PieceLayout.h"
#include "generation/SolutionFile.h"

namespace {

using namespace tessera::generation;

// Loads one board and its stored tilings outside the timed loop, then lays out one tiling per
// iteration. The first argument is the board index, the second is 0 or 1 for rotatable pieces.
void BM_LevelStart(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const bool rotatable = state.range(1) != 0;
    const std::filesystem::path assets = TESSERA_ASSETS_DIR;
    const auto loaded = LoadBoardTemplate(assets / "boards" / (BoardName(index) + ".json"));
    std::string why;
    // Without a board there are no cells to check the solutions against, so the result is empty
    // and both failures end in the one test below.
    const auto tilings = loaded.board ? SolutionFileReader::FromFile(assets / "solutions" / BoardName(index))
                                            .ReadAll(loaded.board->Cells(), why)
                                      : std::nullopt;
    if (!tilings || tilings->empty()) {
        state.SkipWithError("the board or its stored solutions cannot be read");
        return;
    }
    const BoardCells cells = loaded.board->Cells();
    const PlayTable table = PlayTable::ForView(PlayTable::DESIGN_HALF_WIDTH, PlayTable::DESIGN_HALF_HEIGHT);
    // A constant seed, so that each run of the benchmark starts from the same random state.
    SeededRandomSource random(1);
    double slowest = 0, largestMove = 0;
    std::size_t level = 0;
    for (auto _ : state) {
        std::vector<PieceLayout::Kind> kinds;
        // Goes round the stored tilings: with three of them the iterations take 0, 1, 2, 0 and so
        // on. Building the list counts in the benchmark's own time but not in slowest_ms.
        for (const StoredPiece& p : (*tilings)[level++ % tilings->size()]) kinds.push_back({p.blockId, p.angleIndex});
        // A separate clock, because the library reports a mean per iteration and the counter needs
        // the single worst start.
        const auto start = std::chrono::steady_clock::now();
        const PieceLayout::Result laid = PieceLayout::Lay(cells, loaded.board->places, kinds, rotatable, table, random);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        largestMove = std::max(largestMove, laid.settling.largestMove);
        // Makes the result count as used, so the compiler cannot drop the work being measured.
        benchmark::DoNotOptimize(laid.pieces.data());
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["largest_move_units"] = largestMove / 100;
}
// Each pair is board, then rotatable; board 47 runs both ways, so the cost of rotation can be
// compared on the same cells.
BENCHMARK(BM_LevelStart)
    ->ArgNames({"board", "rotatable"})
    ->Args({30, 0})
    ->Args({40, 1})
    ->Args({47, 0})
    ->Args({47, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
