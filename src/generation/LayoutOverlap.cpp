/*
 * Measures how often laid-out pieces collide, either by bounding boxes after a plain card layout
 * or by single cells after a whole level start. The single-run functions turn a tiling into cards
 * or kinds, run the layout and count the pieces at fault. The repeating ones add up those counts,
 * so shares come out over all pieces of all runs. SolverTilings produces tilings to feed them.
 * Random draws come from the caller's RandomSource, so results depend on its state and on the
 * order of calls.
 */
#include "generation/LayoutOverlap.h"

#include <algorithm>
#include <ctime>

#include "generation/BlockSet.h"
#include "generation/BlockShape.h"
#include "generation/PieceLayout.h"
#include "generation/CardLayout.h"

namespace tessera::generation {


namespace {

// Doubled pixels, so that the half sizes of the boxes stay integers.
struct Box {
    long long left, bottom, right, top;

    // Strict comparisons: boxes that only share an edge do not overlap, while Inside accepts a box
    // touching the border.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

// Adding 0.5 before the cut rounds to nearest only for values that are not negative, so negative
// edges are written as -Doubled(x). For example 8.8 units become 1760.
constexpr long long Doubled(float units) { return static_cast<long long>(units * 2.0F * 100.0F + 0.5F); }

// The table less its paddings (left and right 0.8, bottom 0.2, top 0.5).
constexpr Box TABLE{-Doubled(8.8F), -Doubled(5.2F), Doubled(8.8F), Doubled(4.9F)};
// Where a piece's centre is moved by the clamp: the pause button top left and
// the HUD top right and bottom right (the centre in the rectangle, right and
// top sides open).
constexpr Box CORNERS[] = {
    {-Doubled(9.6F), Doubled(3.4F), -Doubled(7.6F), Doubled(5.4F)},
    {Doubled(6.6F), Doubled(3.4F), Doubled(9.6F), Doubled(5.4F)},
    {Doubled(7.6F), -Doubled(5.4F), Doubled(9.8F), -Doubled(3.2F)},
};

bool CentreIn(long long x, long long y, const Box& r) { return x >= r.left && x < r.right && y >= r.bottom && y < r.top; }

// The bounding box of the board's cells, centred on the origin as the board
// places its slots (0.8 units per cell).
Box CellsBox(const BoardTemplate& board) {
    // The start values lie outside the range of slot indices, so the first slot replaces all four;
    // maxX still at -1 afterwards means there were no slots.
    int minX = board.width, minY = board.height, maxX = -1, maxY = -1;
    for (const SlotDefinition& slot : board.slotDefs) {
        minX = std::min(minX, slot.x);
        minY = std::min(minY, slot.y);
        maxX = std::max(maxX, slot.x);
        maxY = std::max(maxY, slot.y);
    }
    if (maxX < 0) return {0, 0, 0, 0};
    // In doubled pixels a cell is 160 wide and half the board is width * 80, with no halving
    // needed. On a board 5 wide with slots in columns 1 to 3, the box runs from 160 - 400 = -240
    // to 4 * 160 - 400 = 240; the + 1 takes in the last cell's far edge.
    const long long cell = 2LL * LayoutOverlap::CELL_PIXELS;
    const long long ox = static_cast<long long>(board.width) * LayoutOverlap::CELL_PIXELS;
    const long long oy = static_cast<long long>(board.height) * LayoutOverlap::CELL_PIXELS;
    return {minX * cell - ox, minY * cell - oy, (maxX + 1) * cell - ox, (maxY + 1) * cell - oy};
}

// The processor time of this thread: the figures run on several threads of
// a shared machine, where the wall clock also counts the others' turns.
double ThreadSeconds() {
    // Only the difference of two readings taken on the same thread means anything.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Keeps the tiling's order.
std::vector<PieceLayout::Kind> KindsOf(const StoredSolution& tiling) {
    std::vector<PieceLayout::Kind> kinds;
    kinds.reserve(tiling.size());
    for (const StoredPiece& piece : tiling) kinds.push_back({piece.blockId, piece.angleIndex});
    return kinds;
}

}  // namespace

// Counts pieces, not pairs: two boxes lying over each other add 2 to overPieces. One piece can
// count under several headings, so the shares may sum to more than 1.
LayoutCounts LayoutOverlap::MeasureOnce(const BoardTemplate& board, const std::vector<PlaceDefinition>& places,
                                        const StoredSolution& tiling, RandomSource& random) {
    // The cards and areas exactly as the pieces generator makes them.
    std::vector<Card> cards = PieceLayout::CardsOf(KindsOf(tiling));
    std::vector<Area> areas = PieceLayout::AreasOf(places);
    CardLayout layout(std::move(areas), std::move(cards), random);
    layout.Generate();
    // A reference into layout, which has to outlive the loop below.
    const auto& placed = layout.Placements();

    std::vector<Box> boxes;
    boxes.reserve(placed.size());
    for (const CardPlacement& p : placed) {
        // With the centre doubled, the full size serves as the half extent: centre 100 and size 80
        // give 120 to 280, which is 60 to 140 pixels. The given size is used because SizeX and
        // SizeY shrink while an area is divided.
        const long long x = 2LL * p.position.X;
        const long long y = 2LL * p.position.Y;
        boxes.push_back({x - p.card.GivenSizeX, y - p.card.GivenSizeY, x + p.card.GivenSizeX,
                         y + p.card.GivenSizeY});
    }
    const Box cellsBox = CellsBox(board);
    LayoutCounts counts;
    counts.pieces = static_cast<long long>(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        bool overPiece = false;
        // Stops at the first hit, and skips the piece itself, whose box would overlap its own.
        for (std::size_t j = 0; j < boxes.size() && !overPiece; ++j) overPiece = j != i && b.Overlaps(boxes[j]);
        counts.overPieces += overPiece ? 1 : 0;
        counts.overBoard += b.Overlaps(cellsBox) ? 1 : 0;
        // The edges sum to twice the centre, so the division is exact.
        const long long cx = (b.left + b.right) / 2;
        const long long cy = (b.bottom + b.top) / 2;
        bool moved = !b.Inside(TABLE);
        for (const Box& corner : CORNERS) moved = moved || CentreIn(cx, cy, corner);
        counts.offTable += moved ? 1 : 0;
    }
    return counts;
}

// Counts and total time add up, but the two largest values take the maximum; a default-constructed
// value is therefore a neutral start for a sum.
SettledCounts& SettledCounts::operator+=(const SettledCounts& o) {
    levels += o.levels;
    pieces += o.pieces;
    overPieces += o.overPieces;
    overBoard += o.overBoard;
    underPanel += o.underPanel;
    unsettled += o.unsettled;
    gapless += o.gapless;
    largestMove = std::max(largestMove, o.largestMove);
    largestSeconds = std::max(largestSeconds, o.largestSeconds);
    totalSeconds += o.totalSeconds;
    return *this;
}

// Tests cell against cell, so a piece reaching into the notch of another is not counted as
// overlapping, though their bounding boxes would be.
SettledCounts LayoutOverlap::MeasureSettledOnce(const BoardTemplate& board, const StoredSolution& tiling, bool rotatable,
                                                RandomSource& random) {
    const std::vector<PieceLayout::Kind> kinds = KindsOf(tiling);
    const BoardCells cells = board.Cells();
    const PlayTable table = PlayTable::ForView(PlayTable::DESIGN_HALF_WIDTH, PlayTable::DESIGN_HALF_HEIGHT);
    // Only Lay stands between the two readings; preparing its input and the overlap tests stay out
    // of the measured time.
    const double before = ThreadSeconds();
    const PieceLayout::Result laid = PieceLayout::Lay(cells, board.places, kinds, rotatable, table, random);
    const double spent = ThreadSeconds() - before;

    SettledCounts counts;
    counts.levels = 1;
    counts.pieces = static_cast<long long>(laid.pieces.size());
    counts.unsettled = laid.settling.unsettled;
    counts.gapless = laid.settling.gapless;
    counts.largestMove = laid.settling.largestMove;
    // With a single level the slowest and the total are the same; they part once results are
    // summed.
    counts.largestSeconds = counts.totalSeconds = spent;
    const std::vector<PixelRect> boardRects = PieceLayout::BoardRects(cells);
    auto cellsOf = [](const PieceLayout::Laid& p) {
        std::vector<PixelRect> rects;
        for (const Point2D& c : p.cells) rects.push_back(PieceSettling::CellRect(p.centre, c));
        return rects;
    };
    // False when either list is empty.
    auto anyOverlap = [](const std::vector<PixelRect>& a, const std::vector<PixelRect>& b) {
        for (const PixelRect& x : a)
            for (const PixelRect& y : b)
                if (x.Overlaps(y)) return true;
        return false;
    };
    for (std::size_t i = 0; i < laid.pieces.size(); ++i) {
        const PieceLayout::Laid& piece = laid.pieces[i];
        const std::vector<PixelRect> mine = cellsOf(piece);
        bool overPiece = false;
        for (std::size_t j = 0; j < laid.pieces.size() && !overPiece; ++j)
            overPiece = j != i && anyOverlap(mine, cellsOf(laid.pieces[j]));
        counts.overPieces += overPiece ? 1 : 0;
        counts.overBoard += anyOverlap(mine, boardRects) ? 1 : 0;
        // Three tests feed one flag, so a piece failing several of them still counts once: a cell
        // over a panel, a cell the table does not hold, or the centre in a corner.
        bool under = anyOverlap(mine, table.panels);
        for (const PixelRect& r : mine) under = under || !table.cells.Holds(r);
        for (const PixelRect& corner : table.centreCorners) under = under || corner.HoldsPoint(piece.centre.X, piece.centre.Y);
        counts.underPanel += under ? 1 : 0;
    }
    return counts;
}

SettledCounts LayoutOverlap::MeasureSettled(const BoardTemplate& board, const std::vector<StoredSolution>& tilings,
                                            bool rotatable, int levels, RandomSource& random) {
    SettledCounts total;
    // Also keeps the modulo below from dividing by zero. With 3 tilings and 5 levels the order is
    // 0, 1, 2, 0, 1.
    if (tilings.empty()) return total;
    for (int k = 0; k < levels; ++k)
        total += MeasureSettledOnce(board, tilings[static_cast<std::size_t>(k) % tilings.size()], rotatable, random);
    return total;
}

LayoutCounts LayoutOverlap::Measure(const BoardTemplate& board, const std::vector<PlaceDefinition>& places,
                                    const std::vector<StoredSolution>& tilings, int layoutsPerTiling,
                                    RandomSource& random) {
    // 3 tilings at 4 layouts each make 12 runs, and tilings with more pieces weigh more in the
    // shares.
    LayoutCounts total;
    for (const StoredSolution& tiling : tilings)
        for (int k = 0; k < layoutsPerTiling; ++k) total += MeasureOnce(board, places, tiling, random);
    return total;
}

// May return fewer than count, even none, and does not remove repeated tilings.
std::vector<StoredSolution> LayoutOverlap::SolverTilings(const BoardCells& cells, int count, int maxAttempts,
                                                         RandomSource& random) {
    std::vector<StoredSolution> tilings;
    BlockSet solver = BlockSet::ForBoard(cells);
    // Drawn once, before the first attempt; the attempts then go on drawing from the same source.
    solver.SeedMoveDraws(static_cast<std::uint64_t>(random.Range(0, 1 << 30)));
    for (int attempt = 0; attempt < maxAttempts && static_cast<int>(tilings.size()) < count; ++attempt) {
        // A failed attempt still uses up one of maxAttempts.
        if (!solver.RunAttempt(random)) continue;
        StoredSolution pieces;
        // The moves are copied out before the same solver runs its next attempt.
        for (const Move& move : solver.GetMoveList().moves)
            pieces.push_back({move.anchor.Row, move.anchor.Col, move.Choice.ShapeId, move.Choice.Angle});
        tilings.push_back(std::move(pieces));
    }
    return tilings;
}

}  // namespace tessera::generation
