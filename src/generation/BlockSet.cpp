#include "generation/BlockSet.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tessera::generation {

BlockSet::BlockSet(HraciePole hraciePole_, Blocks kocky_) : hraciePole(std::move(hraciePole_)), kocky(std::move(kocky_)) {
    for (const Block& block : kocky.ZoznamKociek) {
        if (!IsValidBlockId(block.IndexVystupny)) continue;
        for (std::size_t angle = 0; angle < block.popisKocky.size() && angle < ANGLE_COUNT; ++angle)
            footprints[static_cast<std::size_t>(block.IndexVystupny)][angle] =
                hraciePole.MakeFootprint(*block.popisKocky[angle]);
    }
    shapes.resize(kocky.ZoznamKociek.size());
    RefreshShapes();
    // A move covers at least four cells, and one untried move may wait on top.
    const auto capacity = static_cast<std::size_t>(hraciePole.ActiveCount() / 4 + 2);
    TahyList.zoznamTahov.reserve(capacity);
    takenByMove.resize(capacity);
}

BlockSet BlockSet::ForBoard(const BoardCells& board) {
    std::vector<int> grid(static_cast<std::size_t>(BoardCells::MAX_HEIGHT * BoardCells::MAX_WIDTH), 0);
    for (int y = 0; y < std::min(board.height, BoardCells::MAX_HEIGHT); ++y)
        for (int x = 0; x < std::min(board.width, BoardCells::MAX_WIDTH); ++x)
            if (board.Has(x, y)) grid[static_cast<std::size_t>(y * BoardCells::MAX_WIDTH + x)] = 1;
    return BlockSet(HraciePole(BoardCells::MAX_HEIGHT, BoardCells::MAX_WIDTH, grid), Blocks::SolverCatalogue());
}

void BlockSet::SetTahyList(ZoznamTahov tahy) {
    ClearTahy();
    for (const Tah& tah : tahy.zoznamTahov) PushTah(tah);
}

namespace {

// (value + 1) modulo count for 0 <= value < count, without a division: the
// search wraps its cycles on every step.
inline int NextInCycle(int value, int count) { return value + 1 == count ? 0 : value + 1; }

}  // namespace

bool BlockSet::HasAlternative(const Tah& tah) const {
    const PCBlockIndexUhla& current = tah.PcKockyIndexUhla;
    const int n = kocky.Count();
    if (n == 0 || current.PCKocky < 0 || current.PCKocky >= n) return false;
    if (NextInCycle(current.PCKocky, n) != tah.indexPrvejKocky) return true;
    const int count = shapes[static_cast<std::size_t>(current.PCKocky)].orientationCount;
    return count > 1 && NextInCycle(current.IndexUhla, count) != tah.indexUhlaPrvejKocky;
}

void BlockSet::PushTah(const Tah& tah) {
    auto& moves = TahyList.zoznamTahov;
    if (!moves.empty() && HasAlternative(moves.back())) ++lowerWithAlternative;
    moves.push_back(tah);
}

void BlockSet::ZmazPoslednyTah() {
    auto& moves = TahyList.zoznamTahov;
    if (moves.empty()) return;
    moves.pop_back();
    if (!moves.empty() && HasAlternative(moves.back())) --lowerWithAlternative;
}

void BlockSet::ClearTahy() {
    TahyList.zoznamTahov.clear();
    lowerWithAlternative = 0;
}

bool BlockSet::IsVolneMiestoPreKocku() const {
    if (TahyList.zoznamTahov.empty() || !aktBod) return false;
    const Tah& last = TahyList.zoznamTahov.back();
    const Block& block = kocky.ZoznamKociek[static_cast<std::size_t>(last.PcKockyIndexUhla.PCKocky)];
    return hraciePole.isVolneMiestoPreKocku(*aktBod, block, last.PcKockyIndexUhla);
}

void BlockSet::PolozKockuNaVolneMiesto() {
    if (TahyList.zoznamTahov.empty() || !aktBod) return;
    const Tah& last = TahyList.zoznamTahov.back();
    const Block& block = kocky.ZoznamKociek[static_cast<std::size_t>(last.PcKockyIndexUhla.PCKocky)];
    hraciePole.polozKockuNaVolneMiesto(*aktBod, block, last.PcKockyIndexUhla,
                                       static_cast<int>(TahyList.zoznamTahov.size()));
}

void BlockSet::VyradPoslednuKocku(Suradnice2D bod) {
    if (TahyList.zoznamTahov.empty()) return;
    hraciePole.Place(bod, FootprintOf(TahyList.zoznamTahov.back().PcKockyIndexUhla), 0);
}

// The next alternative, one test's worth: the attempt uses it after removing
// an exhausted move, whose predecessor is then advanced without a test.
bool BlockSet::Advance(RandomSource& random) {
    const int n = kocky.Count();
    auto& moves = TahyList.zoznamTahov;
    while (!moves.empty()) {
        Tah& m = moves.back();
        PCBlockIndexUhla& current = m.PcKockyIndexUhla;
        const int count = shapes[static_cast<std::size_t>(current.PCKocky)].orientationCount;
        if (count > 1) {
            const int nextAngle = NextInCycle(current.IndexUhla, count);
            if (nextAngle != m.indexUhlaPrvejKocky) {
                current.IndexUhla = nextAngle;
                return true;
            }
        }
        const int nextShape = NextInCycle(current.PCKocky, n);
        if (nextShape != m.indexPrvejKocky) {
            const ShapeAtOrdinal& shape = shapes[static_cast<std::size_t>(nextShape)];
            current.PCKocky = nextShape;
            current.IdKocky = shape.idKocky;
            current.IndexUhla = random.Range(0, 1000) % shape.orientationCount;
            m.indexUhlaPrvejKocky = current.IndexUhla;
            return true;
        }
        // Exhausted. It was never placed; the move below it was, so that one
        // comes off the board before it is advanced.
        ZmazPoslednyTah();
        if (!moves.empty()) VyradPoslednuKocku(moves.back().bod);
    }
    return false;
}

bool BlockSet::DalsiTah(RandomSource& random) { return Advance(random); }

void BlockSet::RefreshShapes() {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Block& block = kocky.ZoznamKociek[i];
        ShapeAtOrdinal& shape = shapes[i];
        shape.idKocky = block.IndexVystupny;
        shape.orientationCount = std::clamp(static_cast<int>(block.popisKocky.size()), 1, ANGLE_COUNT);
        shape.footprints = IsValidBlockId(block.IndexVystupny)
                               ? footprints[static_cast<std::size_t>(block.IndexVystupny)].data()
                               : footprints[0].data();
    }
}

void BlockSet::Shuffle(RandomSource& random) {
    auto& list = kocky.ZoznamKociek;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.Range(i, n))]);
    RefreshShapes();
}

inline unsigned BlockSet::FittingOrientations(Suradnice2D anchor, std::uint64_t taken, const ShapeAtOrdinal& shape) const {
    // All four, with no branch on the count: a missing orientation's
    // footprint is the anchor alone, and its bit is masked off.
    const HraciePole::Footprint* f = shape.footprints;
    unsigned bits = 0;
    if (hraciePole.HasWindows()) {
        bits = static_cast<unsigned>((taken & f[0].window) == 0) | (static_cast<unsigned>((taken & f[1].window) == 0) << 1U) |
               (static_cast<unsigned>((taken & f[2].window) == 0) << 2U) |
               (static_cast<unsigned>((taken & f[3].window) == 0) << 3U);
    } else {
        const int at = hraciePole.IndexOf(anchor);
        bits = static_cast<unsigned>(hraciePole.IsFree(at, f[0])) | (static_cast<unsigned>(hraciePole.IsFree(at, f[1])) << 1U) |
               (static_cast<unsigned>(hraciePole.IsFree(at, f[2])) << 2U) |
               (static_cast<unsigned>(hraciePole.IsFree(at, f[3])) << 3U);
    }
    return bits & ((1U << static_cast<unsigned>(shape.orientationCount)) - 1U);
}

inline std::uint64_t BlockSet::TakenAround(Suradnice2D anchor) const {
    return hraciePole.HasWindows() ? hraciePole.Window(anchor) : 0;
}

bool BlockSet::RunAttempt(RandomSource& random) {
    ClearTahy();
    hraciePole.Vynuluj();
    Shuffle(random);
    stepCount = 0;
    aktBod = hraciePole.NajdiPrveVolneMiestoVHracomPlane();
    // A board without cells has nothing to tile; report failure, not a tiling.
    if (!aktBod || kocky.Count() == 0) return false;
    PushTah(Tah(*aktBod, kocky, -1));
    // While a move is the one being tried, the board under it is what it was
    // when the move was pushed (later moves are gone, and their cells with
    // them), so its window is cut once, at the push.
    takenByMove[0] = TakenAround(*aktBod);

    const int n = kocky.Count();
    auto& moves = TahyList.zoznamTahov;
    int steps = 0;  // kept in a register; stepCount is written on the way out
    for (;;) {
        // Try the last move: each round takes the rest of its current shape,
        // the orientations from the current one up to the one the shape's
        // cycle started at, then moves on to the next shape. One step is one
        // placement test, as in a test-by-test search; the first free cell is
        // always the last move's anchor (a move is pushed on it, and erasing
        // the move below frees that move's anchor).
        Tah& m = moves.back();
        PCBlockIndexUhla& current = m.PcKockyIndexUhla;
        const std::uint64_t taken = takenByMove[moves.size() - 1];
        const int firstShape = m.indexPrvejKocky;
        const bool nothingBelow = lowerWithAlternative == 0;
        int ordinal = current.PCKocky;
        int angle = current.IndexUhla;
        int firstAngle = m.indexUhlaPrvejKocky;
        bool exhausted = false;
        for (;;) {
            const ShapeAtOrdinal& shape = shapes[static_cast<std::size_t>(ordinal)];
            const int count = shape.orientationCount;
            const int nextShape = NextInCycle(ordinal, n);
            const bool onLastShape = nextShape == firstShape;
            // Orientations left in this shape's cycle, the current one included.
            int remaining = firstAngle - angle;
            if (remaining <= 0) remaining += count;
            // With nothing left below and this the last shape, the search ends
            // before the very last orientation is tested: that is no tiling.
            const int untilEnd = onLastShape && nothingBelow ? remaining - 1 : remaining;
            const int tests = std::min(untilEnd, MAX_POCET_KROKOV + 1 - steps);
            if (tests > 0) {
                aktBod = m.bod;
                const unsigned fits = FittingOrientations(m.bod, taken, shape);
                // Bit j: orientation (angle + j) modulo count, the j-th one tried.
                const auto turn = static_cast<unsigned>(angle);
                const unsigned inTurn = ((fits >> turn) | (fits << (static_cast<unsigned>(count) - turn))) &
                                        ((1U << static_cast<unsigned>(tests)) - 1U);
                if (inTurn != 0) {
                    const int j = std::countr_zero(inTurn);
                    steps += j + 1;
                    current = {ordinal, shape.idKocky, angle + j >= count ? angle + j - count : angle + j};
                    m.indexUhlaPrvejKocky = firstAngle;
                    hraciePole.Place(m.bod, shape.footprints[static_cast<std::size_t>(current.IndexUhla)],
                                     static_cast<int>(moves.size()));
                    // Every cell before the anchor was covered already.
                    const int next = hraciePole.NextFreeIndex(hraciePole.IndexOf(m.bod) + 1);
                    if (next < 0) {
                        stepCount = steps;
                        aktBod.reset();
                        return true;
                    }
                    aktBod = hraciePole.BodOf(next);
                    PushTah(Tah(*aktBod, kocky, ordinal));
                    takenByMove[moves.size() - 1] = TakenAround(*aktBod);
                    break;
                }
                steps += tests;
            }
            // The step limit, or the end of the search, came before the last
            // orientation of this shape.
            if (tests < remaining) {
                stepCount = steps;
                ClearTahy();
                return false;
            }
            if (onLastShape) {
                exhausted = true;
                break;
            }
            // Every orientation failed: the next shape, at a random first orientation.
            ordinal = nextShape;
            angle = random.Range(0, 1000) % shapes[static_cast<std::size_t>(ordinal)].orientationCount;
            firstAngle = angle;
        }
        if (!exhausted) continue;
        // Exhausted. It was never placed; the move below it was, so that one
        // comes off the board and is advanced without a test.
        ZmazPoslednyTah();
        if (moves.empty()) break;
        VyradPoslednuKocku(moves.back().bod);
        if (!Advance(random)) break;
    }
    stepCount = steps;
    return false;
}

}  // namespace tessera::generation
