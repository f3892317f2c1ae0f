// Costs of the game scene on the headless platform (no drawing): the numbers
// to hold against a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "LevelHarness.h"
#include "play/Board.h"
#include "play/BlockPiece.h"
#include "play/BlockTable.h"

namespace {

// The put-down rule as a drag asks it every frame: the largest board, a
// five-cell piece held near its middle.
void BM_PutDownRuleDuringDrag(benchmark::State& state) {
    LevelHarness harness;
    if (harness.Start(47, core::LevelMode::Normal) < 0) {
        state.SkipWithError("level did not start");
        return;
    }
    play::BlockGame* game = play::BlockGame::Current();
    play::BlockPiece* piece = nullptr;
    for (play::BlockPiece* p : game->table->Blocks)
        if (p->pieces.size() == 5) piece = p;
    if (!piece) piece = game->table->Blocks[0];
    piece->GetTransform().SetPosition({0.3f, 0.2f, 0});
    const play::Board& board = *game->table->GetBoard();
    for (auto _ : state) {
        engine::Vec2 distance;
        benchmark::DoNotOptimize(board.CanPutDownPiece(*piece, distance, false, nullptr));
        benchmark::DoNotOptimize(distance);
    }
}
BENCHMARK(BM_PutDownRuleDuringDrag);

// A whole level set-up: template load, generation, hints, layout, pieces, by
// board (16, 37, 50 and 86 cells).
void BM_LevelSetUp(benchmark::State& state) {
    LevelHarness harness;
    const int board = static_cast<int>(state.range(0));
    int frames = 0;
    for (auto _ : state) frames = harness.Start(board, core::LevelMode::Hard);
    state.counters["frames_to_table"] = frames;
}
BENCHMARK(BM_LevelSetUp)->Arg(0)->Arg(20)->Arg(30)->Arg(47)->Unit(benchmark::kMillisecond);

// One frame of a full level with a piece being dragged across the board.
void BM_FullLevelFrame(benchmark::State& state) {
    LevelHarness harness;
    if (harness.Start(47, core::LevelMode::Hard) < 0) {
        state.SkipWithError("level did not start");
        return;
    }
    play::BlockPiece* piece = play::BlockGame::Current()->table->Blocks[0];
    const engine::Vec2 at = piece->Cells().world[0];
    harness.fake->PressAtWorld(0, at);
    harness.eng->RunFrame();
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        harness.fake->MoveAtWorld(0, {at.x * (1 - t), at.y * (1 - t)});
        if (t > 0.99f) t = 0;
        harness.eng->RunFrame();
    }
}
BENCHMARK(BM_FullLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
