/*
 * Deals cards to input areas, cuts each area into cells for its cards and draws a random centre
 * for each card. The stages run in that order and hand on results through members:
 * kartyVstupnejPlochy holds the deal, vystupnePlochy the cells with their cards, umiestnenieKarty
 * the centres. The grid in mriezka is scratch space, so areas are divided one after another.
 * Shrunken card sizes steer only the cutting; the final placement goes back to the sizes as given.
 */
#include "generation/Rozmiestnenie.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessera::generation {

namespace {

// Share of its size a card loses per shrinking pass. Truncation to whole pixels takes off at least
// one pixel while a side is longer than 1: 240 becomes 232, then 225.
constexpr double SHRINK_STEP = 0.03;

// Fisher-Yates shuffle: position i swaps with one drawn from i to the end, itself included, which
// keeps all orders equally likely.
template <typename T>
void ShuffleInPlace(std::vector<T>& list, RandomSource& random) {
    const int m = static_cast<int>(list.size());
    for (int i = 0; i + 1 < m; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.Range(i, m))]);
}

}  // namespace

Rozmiestnenie::Rozmiestnenie(std::vector<Plocha2D> plochy, std::vector<Karta> _karty, RandomSource& random)
    : random(random), vstupnePlochy(std::move(plochy)), karty(std::move(_karty)) {
    // The far edges over all areas, later used to pull cards back. Both limits begin at 0, so
    // areas wholly at negative coordinates leave them there.
    for (const Plocha2D& plocha : vstupnePlochy) {
        xMax = std::max(xMax, plocha.PociatocnyBod.X + plocha.DlzkaX);
        yMax = std::max(yMax, plocha.PociatocnyBod.Y + plocha.DlzkaY);
    }
}

void Rozmiestnenie::GenerovatPolohy() {
    kartyVstupnejPlochy.assign(vstupnePlochy.size(), {});
    vystupnePlochy.clear();
    umiestnenieKarty.clear();
    // Without areas the deal would take a remainder by zero. The results are already cleared, so
    // no old placements remain.
    if (vstupnePlochy.empty() || karty.empty()) return;
    RozdelKartyNaVstupnePlochy();
    for (int i = 0; i < static_cast<int>(vstupnePlochy.size()); ++i) RozdelPlochuNaPlosky(i);
    generPolohyKarty();
}

void Rozmiestnenie::RozdelKartyNaVstupnePlochy() {
    const int cardCount = static_cast<int>(karty.size());
    int n = 0;
    int largestX = 1;
    int largestY = 1;
    for (const Karta& karta : karty) {
        n += karta.PocetKariet;
        largestX = std::max(largestX, karta.RozmerX);
        largestY = std::max(largestY, karta.RozmerY);
    }
    const int areaCount = static_cast<int>(vstupnePlochy.size());
    if (areaCount == n && n == cardCount) {
        for (int i = 0; i < areaCount; ++i) kartyVstupnejPlochy[static_cast<std::size_t>(i)].push_back(karty[static_cast<std::size_t>(i)]);
        return;
    }

    long long totalArea = 0;
    for (const Plocha2D& plocha : vstupnePlochy) totalArea += static_cast<long long>(plocha.DlzkaX) * plocha.DlzkaY;

    struct Bounds {
        int lo;
        int hi;
    };
    std::vector<Bounds> bounds;
    for (const Plocha2D& plocha : vstupnePlochy) {
        const double share = totalArea > 0 ? static_cast<double>(static_cast<long long>(plocha.DlzkaX) * plocha.DlzkaY) /
                                                 static_cast<double>(totalArea)
                                           : 0.0;
        // Rough count of the largest cards that fit. Multiplying before the second division keeps
        // part-rows: 1000 x 500 with cards of 300 x 200 gives 3 * 500 / 200 = 7, not 3 * 2 = 6.
        const int capacity = ((plocha.DlzkaX / largestX) * plocha.DlzkaY) / largestY;
        const int p = static_cast<int>(share * n);
        // The draw may stray from the proportional count p by a tenth of v, which is the spare
        // room but at most p. With p = 20, a capacity of 50 gives bounds 18 and 22; a capacity of
        // 25 gives v = 5 and so exactly 20.
        int v = p < capacity ? capacity - p : p;
        v = std::min(v, p);
        int lo = p - v / 10;
        int hi = p + v / 10;
        if (hi < lo) std::swap(lo, hi);
        bounds.push_back({lo, hi});
    }

    const int startArea = random.Range(0, 1000) % areaCount;
    int card = random.Range(0, n - 1);
    int dealt = 0;
    for (int visit = 0; visit < areaCount; ++visit) {
        const int area = (startArea + visit) % areaCount;
        const Bounds& b = bounds[static_cast<std::size_t>(area)];
        // The upper bound is exclusive, so bounds 18 and 22 draw at most 21. The last area visited
        // takes whatever is left, so that no card stays undealt.
        int count = visit + 1 < areaCount ? random.Range(b.lo, b.hi) : n - dealt;
        // Capped so no card is handed out twice when the draws for uneven
        // areas add up to more than there are cards.
        count = std::clamp(count, 0, n - dealt);
        for (int i = 0; i < count; ++i) {
            Karta copy = karty[static_cast<std::size_t>(card % cardCount)];
            copy.PocetKariet = 1;
            kartyVstupnejPlochy[static_cast<std::size_t>(area)].push_back(copy);
            card = (card + 1) % n;
        }
        dealt += count;
    }
}

// Columns and rows that fit if every cell had to take the widest and the tallest dealt card, which
// may be two different cards. Starting at 1 keeps the divisors above zero.
void Rozmiestnenie::SizeFactors(int index, int& kx, int& ky) const {
    const Plocha2D& plocha = vstupnePlochy[static_cast<std::size_t>(index)];
    int largestX = 1;
    int largestY = 1;
    for (const Karta& karta : kartyVstupnejPlochy[static_cast<std::size_t>(index)]) {
        largestX = std::max(largestX, karta.RozmerX);
        largestY = std::max(largestY, karta.RozmerY);
    }
    kx = plocha.DlzkaX / largestX;
    ky = plocha.DlzkaY / largestY;
}

void Rozmiestnenie::upravimeKarty(double pomer, int index) {
    for (Karta& karta : kartyVstupnejPlochy[static_cast<std::size_t>(index)]) {
        // Kept at one pixel at least, so a too small area ends the shrinking
        // instead of dividing by zero.
        karta.RozmerX = std::max(1, static_cast<int>((1.0 - pomer) * karta.RozmerX));
        karta.RozmerY = std::max(1, static_cast<int>((1.0 - pomer) * karta.RozmerY));
    }
}

// Shrinks the dealt cards until one more than their number would fit. The extra cell matters
// because upravaMriezky joins a pair before it compares counts. Two cards of 240 x 240 in 600 x
// 400 start at 2 x 1 and pass at 197, where 3 x 2 fit.
void Rozmiestnenie::zmensenieKariet(int index) {
    auto& dealt = kartyVstupnejPlochy[static_cast<std::size_t>(index)];
    int t = 0;
    for (const Karta& karta : dealt) t += karta.PocetKariet;
    int kx = 0;
    int ky = 0;
    SizeFactors(index, kx, ky);
    while (kx * ky < t + 1) {
        const bool smallest = std::all_of(dealt.begin(), dealt.end(),
                                          [](const Karta& k) { return k.RozmerX <= 1 && k.RozmerY <= 1; });
        if (smallest) return;
        upravimeKarty(SHRINK_STEP, index);
        SizeFactors(index, kx, ky);
    }
}

void Rozmiestnenie::RozdelPlochuNaPlosky(int index) {
    const Plocha2D& plocha = vstupnePlochy[static_cast<std::size_t>(index)];
    const auto& dealt = kartyVstupnejPlochy[static_cast<std::size_t>(index)];
    // An area dealt no card has nothing to divide.
    if (dealt.empty()) return;

    std::vector<Karta> placing;
    for (const Karta& karta : dealt)
        for (int copy = 0; copy < karta.PocetKariet; ++copy) {
            Karta single = karta;
            single.PocetKariet = 1;
            placing.push_back(single);
        }
    // Cards meet cells in list order below, so this shuffle decides which card gets which cell.
    ShuffleInPlace(placing, random);
    const int t = static_cast<int>(placing.size());

    zmensenieKariet(index);
    int kx = 0;
    int ky = 0;
    SizeFactors(index, kx, ky);
    const Bod2D corner = plocha.PociatocnyBod;

    if (kx * ky < t + 1) {
        // Too small to divide at all: every card goes to the whole area.
        for (const Karta& karta : placing) vystupnePlochy.emplace_back(corner, plocha.DlzkaX, plocha.DlzkaY, karta);
        return;
    }

    // A single row or column of fitting cards becomes t equal strips. The division drops the
    // remainder: 1000 pixels for 3 cards gives strips of 333 and leaves the last pixel unused.
    if ((ky == 1 && kx >= t) || (kx == 1 && ky >= t)) {
        if (kx >= t) {
            const int w = plocha.DlzkaX / t;
            for (int i = 0; i < t; ++i)
                vystupnePlochy.emplace_back(Bod2D{corner.X + i * w, corner.Y}, w, plocha.DlzkaY,
                                            placing[static_cast<std::size_t>(i)]);
        } else {
            const int h = plocha.DlzkaY / t;
            for (int i = 0; i < t; ++i)
                vystupnePlochy.emplace_back(Bod2D{corner.X, corner.Y + i * h}, plocha.DlzkaX, h,
                                            placing[static_cast<std::size_t>(i)]);
        }
        return;
    }

    // The side with fewer fitting cells is used in full. The other gets the least number that
    // holds t cards, plus half the spare and one, which never exceeds what fits. For kx = 9, ky =
    // 3, t = 7, cols goes from 3 to 3 + 6 / 2 + 1 = 7.
    int rows = 0;
    int cols = 0;
    if (kx < ky) {
        cols = kx;
        rows = (t + kx - 1) / kx;
        if (ky - rows >= 1) rows = rows + (ky - rows) / 2 + 1;
    } else {
        rows = ky;
        cols = (t + ky - 1) / ky;
        if (kx - cols >= 1) cols = cols + (kx - cols) / 2 + 1;
    }
    const int dx = plocha.DlzkaX / cols;
    const int dy = plocha.DlzkaY / rows;
    mriezka.clear();
    mriezkaRows = rows;
    mriezkaCols = cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            mriezka.push_back({r, c, 1, true, Plocha2D(Bod2D{corner.X + c * dx, corner.Y + r * dy}, dx, dy)});
    upravaMriezky(rows, cols, t);
    vlozMriezkyVystupnePlochy(plocha, placing);
}

// Rows grow upward, so Hore is r + 1. Both cells must be active and not yet joined, which limits a
// cell to one partner and keeps the joined cell a rectangle.
bool Rozmiestnenie::JeSpojenieMozne(int r, int c, Smer smer) const {
    int nr = r;
    int nc = c;
    switch (smer) {
        case Smer::Hore: ++nr; break;
        case Smer::Dole: --nr; break;
        case Smer::Vpravo: ++nc; break;
        case Smer::Vlavo: --nc; break;
    }
    if (nr < 0 || nr >= mriezkaRows || nc < 0 || nc >= mriezkaCols) return false;
    const PolozkaMriezky& a = Mriezka(r, c);
    const PolozkaMriezky& b = Mriezka(nr, nc);
    return a.aktivnaPloska && a.pocetPloch == 1 && b.aktivnaPloska && b.pocetPloch == 1;
}

int Rozmiestnenie::pocetMoznychSpojeniPolozky(int r, int c) const {
    int count = 0;
    for (Smer smer : {Smer::Hore, Smer::Dole, Smer::Vpravo, Smer::Vlavo}) count += JeSpojenieMozne(r, c, smer) ? 1 : 0;
    return count;
}

bool Rozmiestnenie::isDalsieSpojenie() const {
    for (int r = 0; r < mriezkaRows; ++r)
        for (int c = 0; c < mriezkaCols; ++c)
            if (pocetMoznychSpojeniPolozky(r, c) > 0) return true;
    return false;
}

void Rozmiestnenie::spojPolozkyMriezky(int r, int c, Smer smer) {
    // The lower or left cell of the pair stays and grows over the other.
    int keepR = r, keepC = c, goneR = r, goneC = c;
    switch (smer) {
        case Smer::Hore: goneR = r + 1; break;
        case Smer::Dole: keepR = r - 1; break;
        case Smer::Vpravo: goneC = c + 1; break;
        case Smer::Vlavo: keepC = c - 1; break;
    }
    PolozkaMriezky& keep = Mriezka(keepR, keepC);
    PolozkaMriezky& gone = Mriezka(goneR, goneC);
    if (keepR == goneR)
        keep.ploska.DlzkaX += gone.ploska.DlzkaX;
    else
        keep.ploska.DlzkaY += gone.ploska.DlzkaY;
    keep.pocetPloch = 2;
    gone.aktivnaPloska = false;
}

// Joins neighbours at random, at most one pair per pass, until t cells are left or no pair can
// join. The grid comes in with more than t cells, so stopping at t leaves a cell for each card.
void Rozmiestnenie::upravaMriezky(int rows, int cols, int t) {
    using enum Smer;
    static constexpr std::array<Smer, 4> ORDER_TT{Hore, Dole, Vpravo, Vlavo};
    static constexpr std::array<Smer, 4> ORDER_FT{Vpravo, Vlavo, Hore, Dole};
    static constexpr std::array<Smer, 4> ORDER_FF{Vlavo, Vpravo, Dole, Hore};
    static constexpr std::array<Smer, 4> ORDER_TF{Dole, Hore, Vlavo, Vpravo};

    int count = rows * cols;
    bool first = random.Range(0, 1000) % 2 == 0;
    bool second = random.Range(0, 1000) % 2 == 0;
    // Every pass that joins lowers the count, and passes stop once no join is
    // left; the cap only guards against a source that never lands on one.
    const int maxPasses = 64 * rows * cols + 64;
    for (int pass = 0; pass < maxPasses; ++pass) {
        int r = random.Range(0, 1000) % rows;
        int c = random.Range(0, 1000) % cols;
        bool found = false;
        for (int visited = 0; visited < rows * cols; ++visited) {
            const PolozkaMriezky& cell = Mriezka(r, c);
            if (cell.aktivnaPloska && cell.pocetPloch <= 1) {
                found = true;
                break;
            }
            if (++r == rows) {
                r = 0;
                c = (c + 1) % cols;
            }
        }
        if (found) {
            const auto& order = first ? (second ? ORDER_TT : ORDER_TF) : (second ? ORDER_FT : ORDER_FF);
            for (Smer smer : order)
                if (JeSpojenieMozne(r, c, smer)) {
                    spojPolozkyMriezky(r, c, smer);
                    --count;
                    break;
                }
        }
        // A chosen cell without a free neighbour does not end the passes, since a pair may still
        // be open elsewhere.
        const bool more = isDalsieSpojenie();
        if (count <= t) return;
        // Both flags flip together, so passes alternate between trying vertical and horizontal
        // neighbours first: Hore leads one pass and Vlavo the next, or Dole and then Vpravo.
        first = !first;
        second = !second;
        if (!more) return;
    }
}

// Walks the columns from left to right, each from the bottom up, so when joins ran out early the
// cells left without a card are the last ones.
void Rozmiestnenie::vlozMriezkyVystupnePlochy(const Plocha2D& plocha, std::vector<Karta>& placing) {
    std::size_t next = 0;
    for (int c = 0; c < mriezkaCols && next < placing.size(); ++c)
        for (int r = 0; r < mriezkaRows && next < placing.size(); ++r) {
            const PolozkaMriezky& cell = Mriezka(r, c);
            if (!cell.aktivnaPloska) continue;
            vystupnePlochy.emplace_back(cell.ploska.PociatocnyBod, cell.ploska.DlzkaX, cell.ploska.DlzkaY,
                                        placing[next++]);
        }
    // The grid always has a cell per card; should it not, the rest share the area.
    for (; next < placing.size(); ++next)
        vystupnePlochy.emplace_back(plocha.PociatocnyBod, plocha.DlzkaX, plocha.DlzkaY, placing[next]);
}

void Rozmiestnenie::generPolohyKarty() {
    for (const Plocha2D& cell : vystupnePlochy) {
        const Karta& karta = *cell.kartaPlochy;
        const int w = karta.VstupnyRozmerX;
        const int h = karta.VstupnyRozmerY;
        // The draw keeps a smaller card inside its cell: 160 wide in a 300 wide cell at 100 gets x
        // from 180 to 319, ending at 399 at most. A wider card starts at the cell's left edge.
        int x = cell.PociatocnyBod.X + w / 2;
        if (w < cell.DlzkaX) x += random.Range(0, cell.DlzkaX - w);
        int y = cell.PociatocnyBod.Y + h / 2;
        if (h < cell.DlzkaY) y += random.Range(0, cell.DlzkaY - h);
        // A card wider than its cell may pass the outer edge and is pulled back: a cell at 500
        // with w = 160 and xMax = 600 turns 580 into 520.
        if (x + w / 2 > xMax) x = xMax - w / 2;
        if (y + h / 2 > yMax) y = yMax - h / 2;
        umiestnenieKarty.push_back({{x, y}, karta});
    }
}

}  // namespace tessera::generation
