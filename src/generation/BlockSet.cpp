#include "generation/BlockSet.h"

#include <algorithm>
#include <utility>

namespace tessera::generation {

BlockSet::BlockSet(HraciePole hraciePole_, Blocks kocky_) : hraciePole(std::move(hraciePole_)), kocky(std::move(kocky_)) {
    for (const Block& block : kocky.ZoznamKociek) {
        if (!IsValidBlockId(block.IndexVystupny)) continue;
        for (std::size_t angle = 0; angle < block.popisKocky.size() && angle < ANGLE_COUNT; ++angle)
            footprints[static_cast<std::size_t>(block.IndexVystupny)][angle] =
                hraciePole.MakeFootprint(*block.popisKocky[angle]);
    }
    maxIndexByOrdinal.resize(kocky.ZoznamKociek.size());
    for (int i = 0; i < kocky.Count(); ++i) maxIndexByOrdinal[static_cast<std::size_t>(i)] = kocky.MaxIndexKocky(i);
    // A move covers at least four cells, and one untried move may wait on top.
    const std::size_t capacity = static_cast<std::size_t>(hraciePole.ActiveCount() / 4 + 2);
    TahyList.zoznamTahov.reserve(capacity);
    hasAlternative.reserve(capacity);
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
    const int a = maxIndexByOrdinal[static_cast<std::size_t>(current.PCKocky)];
    return a > 0 && NextInCycle(current.IndexUhla, a + 1) != tah.indexUhlaPrvejKocky;
}

void BlockSet::PushTah(const Tah& tah) {
    TahyList.zoznamTahov.push_back(tah);
    hasAlternative.push_back(0);
    RefreshAlternative(TahyList.zoznamTahov.size() - 1);
}

inline void BlockSet::RefreshAlternative(std::size_t moveIndex) {
    const char now = HasAlternative(TahyList.zoznamTahov[moveIndex]) ? 1 : 0;
    movesWithAlternative += now - hasAlternative[moveIndex];
    hasAlternative[moveIndex] = now;
}

void BlockSet::ZmazPoslednyTah() {
    if (TahyList.zoznamTahov.empty()) return;
    movesWithAlternative -= hasAlternative.back();
    hasAlternative.pop_back();
    TahyList.zoznamTahov.pop_back();
}

void BlockSet::ClearTahy() {
    TahyList.zoznamTahov.clear();
    hasAlternative.clear();
    movesWithAlternative = 0;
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
    hraciePole.Write(hraciePole.IndexOf(bod), FootprintOf(TahyList.zoznamTahov.back().PcKockyIndexUhla), 0);
}

// Inlined into the attempt loop: it runs after most placement tests.
[[gnu::always_inline]] inline bool BlockSet::Advance(RandomSource& random) {
    const int n = kocky.Count();
    auto& moves = TahyList.zoznamTahov;
    while (!moves.empty()) {
        Tah& m = moves.back();
        PCBlockIndexUhla& current = m.PcKockyIndexUhla;
        const int a = maxIndexByOrdinal[static_cast<std::size_t>(current.PCKocky)];
        const int nextShape = NextInCycle(current.PCKocky, n);
        // Until a move reaches the last shape of its cycle it always has an
        // alternative left, so only then does the running count change.
        const bool onLastShape = nextShape == m.indexPrvejKocky;
        if (a > 0) {
            const int nextAngle = NextInCycle(current.IndexUhla, a + 1);
            if (nextAngle != m.indexUhlaPrvejKocky) {
                current.IndexUhla = nextAngle;
                if (onLastShape) RefreshAlternative(moves.size() - 1);
                return true;
            }
        }
        if (!onLastShape) {
            current.PCKocky = nextShape;
            current.IdKocky = kocky.ZoznamKociek[static_cast<std::size_t>(current.PCKocky)].IndexVystupny;
            current.IndexUhla = random.Range(0, 1000) % (maxIndexByOrdinal[static_cast<std::size_t>(current.PCKocky)] + 1);
            m.indexUhlaPrvejKocky = current.IndexUhla;
            if (NextInCycle(nextShape, n) == m.indexPrvejKocky) RefreshAlternative(moves.size() - 1);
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

void BlockSet::Shuffle(RandomSource& random) {
    auto& list = kocky.ZoznamKociek;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.Range(i, n))]);
    for (int i = 0; i < n; ++i) maxIndexByOrdinal[static_cast<std::size_t>(i)] = kocky.MaxIndexKocky(i);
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

    auto& moves = TahyList.zoznamTahov;
    while (IsDalsiTah()) {
        if (stepCount > MAX_POCET_KROKOV) {
            ClearTahy();
            return false;
        }
        // The first free cell is always the last move's anchor: a move is
        // pushed on it, and erasing the move below frees that move's anchor.
        const Tah& last = moves.back();
        aktBod = last.bod;
        ++stepCount;
        const int anchor = hraciePole.IndexOf(last.bod);
        const HraciePole::Footprint& footprint = FootprintOf(last.PcKockyIndexUhla);
        if (hraciePole.IsFree(anchor, footprint)) {
            hraciePole.Write(anchor, footprint, static_cast<int>(moves.size()));
            const int placedOrdinal = last.PcKockyIndexUhla.PCKocky;
            // Every cell before the anchor was covered already.
            const int next = hraciePole.NextFreeIndex(anchor + 1);
            if (next < 0) {
                aktBod.reset();
                return true;
            }
            aktBod = hraciePole.BodOf(next);
            PushTah(Tah(*aktBod, kocky, placedOrdinal));
        } else if (!Advance(random)) {
            return false;
        }
    }
    // Every move stands on the last alternative of both its cycles, and the
    // last move's alternative was never tested: that is no tiling.
    ClearTahy();
    return false;
}

}  // namespace tessera::generation
