#include "generation/ScoreRules.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace tessera::generation {

namespace {

// Halves to the even neighbour, on a double as the rules say.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// e^x taken in double of a single-precision x, times a single-precision
// factor, rounded back to single precision before the product.
float ExpTimes(float exponent, float factor) { return static_cast<float>(std::exp(static_cast<double>(exponent))) * factor; }

// -numerator / k; with exactly five pieces k is 0 and the exponent minus
// infinity, written out rather than left to a division by zero.
float DecayExponent(float numerator, float k) {
    if (k == 0.0F) return -std::numeric_limits<float>::infinity();
    return -numerator / k;
}

}  // namespace

float ScoreRules::Growth(int indexBoard, bool noTurning) const {
    const int group = indexBoard / BoardsPerPage;
    const float narast = noTurning ? GrowthPerPageNoTurning : GrowthPerPageTurning;
    return 1.0F + narast * static_cast<float>(group);
}

float ScoreRules::IdealTime(int indexBoard, bool noTurning, int blockCount) const {
    const int cas = noTurning ? SecondsPerBlockNoTurning : SecondsPerBlockTurning;
    const float perPiece = Growth(indexBoard, noTurning) * static_cast<float>(cas);
    return perPiece * static_cast<float>(blockCount);
}

int ScoreRules::IdealSeconds(int indexBoard, bool noTurning, int blockCount) const {
    return static_cast<int>(IdealTime(indexBoard, noTurning, blockCount));
}

int ScoreRules::MaxTime(int indexBoard, bool noTurning, int blockCount) const {
    const float koef = noTurning ? MaxTimeFactorNoTurning : MaxTimeFactorTurning;
    return static_cast<int>(koef * static_cast<float>(IdealSeconds(indexBoard, noTurning, blockCount)));
}

int ScoreRules::MaxScoreBoard(int indexBoard, bool noTurning) const {
    const float rozsah = noTurning ? ScoreRangeNoTurning : ScoreRangeTurning;
    const float scaled = rozsah * Growth(indexBoard, noTurning);
    return 100 * RoundHalfEven(static_cast<double>(scaled * 0.01F));
}

int ScoreRules::BoardScore(int indexBoard, bool noTurning, int blockCount, int totalSeconds,
                                    int hintCount) const {
    const float rozsah = noTurning ? ScoreRangeNoTurning : ScoreRangeTurning;
    const float m = static_cast<float>(MaxScoreBoard(indexBoard, noTurning));
    const float d = static_cast<float>(totalSeconds) - IdealTime(indexBoard, noTurning, blockCount);
    const float c = static_cast<float>(ScoringSeconds);

    if (hintCount <= 0) {
        const float rate = (rozsah * 0.3F) / c;
        const float over = d > c ? c : d;
        return RoundHalfEven(static_cast<double>(m - rate * over));
    }

    // Every hint costs less than the one before: exponential decay with
    // scale n - 5 (an infinite exponent at exactly five pieces gives 0).
    // A level of four pieces would make the scale negative and the decay a
    // growth (three hints on four pieces would score millions), so fewer than
    // five pieces score as five do.
    const float b = m * 0.7F;
    const float k = static_cast<float>(std::max(blockCount - 5, 0));
    const float h = static_cast<float>(hintCount);
    const int x1 = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(1.0F, k), b)));
    const int base = RoundHalfEven(static_cast<double>((b - 1.0F) - static_cast<float>(x1)));
    const int next = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(h + 1.0F, k), b)));
    if (d > c) return base + next + 1;
    const int current = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(h, k), b)));
    const float slope = d * static_cast<float>(current - next - 1);
    return base + RoundHalfEven(static_cast<double>(static_cast<float>(current) - slope / c));
}

int ScoreRules::BoardStars(int indexBoard, bool noTurning, int /*blockCount*/, int currentScore) const {
    const float m = static_cast<float>(MaxScoreBoard(indexBoard, noTurning));
    if (currentScore >= static_cast<int>(level1 * m)) return 5;
    if (currentScore >= static_cast<int>(level2 * m)) return 4;
    if (currentScore >= static_cast<int>(level3 * m)) return 3;
    if (currentScore >= static_cast<int>(level4 * m)) return 2;
    return 1;
}

int ScoreRules::MaxGameScore() const {
    int total = 0;
    for (int i = 0; i < BoardCount; ++i) total += 2 * MaxScoreBoard(i, true) + 2 * MaxScoreBoard(i, false);
    return total;
}

std::string_view ScoreRules::GlobalStatistic(int currentScore) const {
    const float s = static_cast<float>(MaxGameScore());
    const float score = static_cast<float>(currentScore);
    if (level1 * s <= score) return PlayerStatus::Genius;
    if (level2 * s <= score) return PlayerStatus::Expert;
    if (level3 * s <= score) return PlayerStatus::Specialist;
    if (level4 * s <= score) return PlayerStatus::Experienced;
    if (currentScore != 0) return PlayerStatus::Novice;
    return PlayerStatus::Newbie;
}

}  // namespace tessera::generation
