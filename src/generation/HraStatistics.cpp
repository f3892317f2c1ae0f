#include "generation/HraStatistics.h"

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

float HraStatistics::Growth(int indexBoard, bool otacanieOff) const {
    const int group = indexBoard / PocetBoardNaStranu;
    const float narast = otacanieOff ? NarastBodovNaStranuBezOtacania : NarastBodovNaStranuSOtacanim;
    return 1.0F + narast * static_cast<float>(group);
}

float HraStatistics::IdealTime(int indexBoard, bool otacanieOff, int pocetKociek) const {
    const int cas = otacanieOff ? CasNaJednuKockuBezOtacania : CasNaJednuKockuSOtacanim;
    const float perPiece = Growth(indexBoard, otacanieOff) * static_cast<float>(cas);
    return perPiece * static_cast<float>(pocetKociek);
}

int HraStatistics::IdealnyCas(int indexBoard, bool otacanieOff, int pocetKociek) const {
    return static_cast<int>(IdealTime(indexBoard, otacanieOff, pocetKociek));
}

int HraStatistics::MaxTime(int indexBoard, bool otacanieOff, int pocetKociek) const {
    const float koef = otacanieOff ? MaxTimeKoefBezOtacania : MaxTimeKoefSOtacanim;
    return static_cast<int>(koef * static_cast<float>(IdealnyCas(indexBoard, otacanieOff, pocetKociek)));
}

int HraStatistics::MaxScoreBoard(int indexBoard, bool otacanieOff) const {
    const float rozsah = otacanieOff ? RozsahBodovBezOtacania : RozsahBodovSOtacanim;
    const float scaled = rozsah * Growth(indexBoard, otacanieOff);
    return 100 * RoundHalfEven(static_cast<double>(scaled * 0.01F));
}

int HraStatistics::AktualScoreBoard(int indexBoard, bool otacanieOff, int pocetKociek, int totalSekund,
                                    int pocetPomoci) const {
    const float rozsah = otacanieOff ? RozsahBodovBezOtacania : RozsahBodovSOtacanim;
    const float m = static_cast<float>(MaxScoreBoard(indexBoard, otacanieOff));
    const float d = static_cast<float>(totalSekund) - IdealTime(indexBoard, otacanieOff, pocetKociek);
    const float c = static_cast<float>(CasBodovania);

    if (pocetPomoci <= 0) {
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
    const float k = static_cast<float>(std::max(pocetKociek - 5, 0));
    const float h = static_cast<float>(pocetPomoci);
    const int x1 = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(1.0F, k), b)));
    const int base = RoundHalfEven(static_cast<double>((b - 1.0F) - static_cast<float>(x1)));
    const int next = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(h + 1.0F, k), b)));
    if (d > c) return base + next + 1;
    const int current = RoundHalfEven(static_cast<double>(ExpTimes(DecayExponent(h, k), b)));
    const float slope = d * static_cast<float>(current - next - 1);
    return base + RoundHalfEven(static_cast<double>(static_cast<float>(current) - slope / c));
}

int HraStatistics::PocetHviezdiciekZaBoard(int indexBoard, bool otacanieOff, int /*pocetKociek*/, int aktScore) const {
    const float m = static_cast<float>(MaxScoreBoard(indexBoard, otacanieOff));
    if (aktScore >= static_cast<int>(level1 * m)) return 5;
    if (aktScore >= static_cast<int>(level2 * m)) return 4;
    if (aktScore >= static_cast<int>(level3 * m)) return 3;
    if (aktScore >= static_cast<int>(level4 * m)) return 2;
    return 1;
}

int HraStatistics::MaxScoreHra() const {
    int total = 0;
    for (int i = 0; i < PocetBoard; ++i) total += 2 * MaxScoreBoard(i, true) + 2 * MaxScoreBoard(i, false);
    return total;
}

std::string_view HraStatistics::GlobalStatistic(int aktScore) const {
    const float s = static_cast<float>(MaxScoreHra());
    const float score = static_cast<float>(aktScore);
    if (level1 * s <= score) return PlayerStatus::Genius;
    if (level2 * s <= score) return PlayerStatus::Expert;
    if (level3 * s <= score) return PlayerStatus::Specialist;
    if (level4 * s <= score) return PlayerStatus::Expreienced;
    if (aktScore != 0) return PlayerStatus::Novice;
    return PlayerStatus::Newbie;
}

}  // namespace tessera::generation
