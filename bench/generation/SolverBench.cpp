/*
 * Measures single solver attempts on full rectangles and on a car-shaped board, each attempt being
 * one benchmark iteration. The solver and its random source live across iterations, so successive
 * attempts draw on from one random sequence. Step counts are summed beside the time, to show
 * whether a change in time comes from more steps or dearer ones.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generation/BlockSet.h"

namespace {

using namespace tessera::generation;

TilingBoard FullRectangle(int rows, int cols) {
    return TilingBoard(rows, cols, std::vector<int>(static_cast<std::size_t>(rows * cols), 1));
}

// One solver attempt, as the game runs one per frame.
void BM_SolverAttempt(benchmark::State& state) {
    BlockSet solver(FullRectangle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
                    Blocks::SolverCatalogue());
    // The fixed seed starts each run from the same random sequence, so runs stay comparable.
    SeededRandomSource random(1);
    long steps = 0;
    long successes = 0;
    for (auto _ : state) {
        successes += solver.RunAttempt(random) ? 1 : 0;
        steps += solver.StepCount();
    }
    // kAvgIterations divides the sum by the iterations, so 30 successes in 40 attempts show as
    // 0.75.
    state.counters["success"] = benchmark::Counter(static_cast<double>(successes), benchmark::Counter::kAvgIterations);
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolverAttempt)->Args({8, 10})->Args({12, 15})->Unit(benchmark::kMicrosecond);

// A car whose wheels are the first cells to cover: most attempts run to the step limit.
void BM_SolverAttemptCar(benchmark::State& state) {
    const std::vector<std::string> mask = {"..XXXX..", ".XXXXXX.", "XXXXXXXX", "XXXXXXXX", ".XX..XX."};
    std::vector<int> cells;
    // The mask is drawn top row first but read from its last string up, so the wheels become row 0
    // of the cells.
    for (int r = 0; r < 5; ++r)
        for (char ch : mask[static_cast<std::size_t>(4 - r)]) cells.push_back(ch == 'X' ? 1 : 0);
    BlockSet solver(TilingBoard(5, 8, cells), Blocks::SolverCatalogue());
    SeededRandomSource random(1);
    long steps = 0;
    for (auto _ : state) {
        solver.RunAttempt(random);
        steps += solver.StepCount();
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SolverAttemptCar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
