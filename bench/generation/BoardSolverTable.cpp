// One row per board: how often one solver attempt tiles the board, what an
// attempt costs, and from that how many frames a level waits for its pieces
// at one attempt per frame (median and 99th percentile; the stored solution
// takes over after 3 s, 180 frames at 60 per second).
//
//   generation_board_table [assets dir] [attempts per board] [board count]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generation/BlockSet.h"
#include "generation/BoardTemplate.h"

using namespace tessera::generation;

namespace {

// Board indices run from 0 to 47; the third argument is clamped to this count.
constexpr int BOARD_COUNT = 48;
constexpr int FALLBACK_FRAMES = 180;

// Attempts until the first success of a geometric distribution, quantile q.
double FramesAtQuantile(double successRate, double q) {
    // A rate of 0 would make the divisor log(1) = 0, so no wait is long enough and the table shows
    // infinity. A rate of 1 would take log(0), so it is answered directly: the first attempt
    // succeeds.
    if (successRate <= 0.0) return INFINITY;
    if (successRate >= 1.0) return 1.0;
    // Smallest n for which 1 - (1 - rate)^n reaches q. With rate 0.5 and q 0.99 the quotient is
    // about 6.64, so 7 frames.
    return std::ceil(std::log(1.0 - q) / std::log(1.0 - successRate));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : TESSERA_ASSETS_DIR;
    // atoi gives 0 for text that is no number; raising it to 1 keeps the divisions by attempts and
    // the percentile index below valid.
    const int attempts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    const int boardCount = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, BOARD_COUNT) : BOARD_COUNT;
    SeededRandomSource random = SeededRandomSource::FromClock();

    std::printf("%-8s %-14s %5s %6s %9s %9s %9s %7s %7s %9s\n", "board", "picture", "cells", "pieces", "success",
                "us/try", "p99 us", "median", "p99", "fallback");
    std::vector<double> rates;
    double worstAttempt = 0.0;
    for (int i = 0; i < boardCount; ++i) {
        const auto loaded = LoadBoardTemplate(assets + "/boards/" + BoardName(i) + ".json");
        if (!loaded.board) {
            std::printf("%s\n", loaded.error.c_str());
            return 1;
        }
        // Built before the clock starts and used for all attempts on this board, so its
        // construction is not in the times.
        BlockSet solver = BlockSet::ForBoard(loaded.board->Cells());
        int successes = 0;
                long long pieces = 0;
        std::vector<double> attemptMicros;
        const auto start = std::chrono::steady_clock::now();
        for (int a = 0; a < attempts; ++a) {
            const auto attemptStart = std::chrono::steady_clock::now();
            const bool solved = solver.RunAttempt(random);
            attemptMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - attemptStart).count());
            if (solved) {
                ++successes;
                pieces += static_cast<long long>(solver.GetMoveList().moves.size());
            }
        }
        // Covers the whole loop, clock reads and bookkeeping included, so us/try lies a little
        // above the bare solver cost.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double rate = static_cast<double>(successes) / attempts;
        const double perTry = seconds * 1e6 / attempts;
        std::sort(attemptMicros.begin(), attemptMicros.end());
        // With 2000 attempts this is index 1980; with a single attempt it is index 0.
        const double p99Attempt = attemptMicros[attemptMicros.size() * 99 / 100];
        worstAttempt = std::max(worstAttempt, p99Attempt);
        rates.push_back(rate);
        // Pieces are averaged over solved attempts only. The fallback column is the chance that
        // 180 attempts in a row fail: at a 2% success rate, 0.98^180, about 2.6%.
        std::printf("%-8s %-14.14s %5d %6.1f %8.1f%% %9.1f %9.1f %7.0f %7.0f %8.3f%%\n", BoardName(i).c_str(),
                    loaded.board->picture.title.c_str(), loaded.board->Cells().Count(),
                    successes > 0 ? static_cast<double>(pieces) / successes : 0.0, 100.0 * rate, perTry,
                    p99Attempt, FramesAtQuantile(rate, 0.5),
                    FramesAtQuantile(rate, 0.99), 100.0 * std::pow(1.0 - rate, FALLBACK_FRAMES));
    }
    std::vector<double> sorted = rates;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    // At least one board was measured, so sorted is not empty. For 48 boards the median is the
    // mean of indices 23 and 24.
    const double median = sorted.size() % 2 == 1 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2.0;
    std::printf("lowest success %.1f%%, median %.1f%%, slowest board's 99th percentile attempt %.1f us\n",
                100.0 * sorted.front(), 100.0 * median, worstAttempt);
    return 0;
}
