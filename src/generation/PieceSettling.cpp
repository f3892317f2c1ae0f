#include "generation/PieceSettling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tessera::generation {

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// The table as a grid of STEP-pixel squares, each taken when anything
// covers part of it. For the block sides asked for, it keeps which blocks of
// side x side squares are all free, so that a spot is tested with one read
// per cell of the piece; taking only ever closes blocks, so each take updates
// them in place.
class TakenGrid {
public:
    TakenGrid(const PixelRect& region, int step, std::vector<int> sides)
        : x0(region.left), y0(region.bottom), step(step), cols(std::max(1, (region.right - region.left) / step + 1)),
          rows(std::max(1, (region.top - region.bottom) / step + 1)) {
        for (const int side : sides) {
            Blocks b{side, std::vector<char>(static_cast<std::size_t>(cols * rows), 0)};
            for (int y = 0; y + side <= rows; ++y)
                for (int x = 0; x + side <= cols; ++x) b.free[static_cast<std::size_t>(x + y * cols)] = 1;
            blocks.push_back(std::move(b));
        }
    }

    int X0() const { return x0; }
    int Y0() const { return y0; }
    int Cols() const { return cols; }

    void Take(const PixelRect& r) {
        const int c0 = std::max(0, FloorDiv(r.left - x0, step)), c1 = std::min(cols, CeilDiv(r.right - x0, step));
        const int r0 = std::max(0, FloorDiv(r.bottom - y0, step)), r1 = std::min(rows, CeilDiv(r.top - y0, step));
        if (c0 >= c1 || r0 >= r1) return;
        for (Blocks& b : blocks)
            for (int y = std::max(0, r0 - b.side + 1); y < r1; ++y)
                for (int x = std::max(0, c0 - b.side + 1); x < c1; ++x) b.free[static_cast<std::size_t>(x + y * cols)] = 0;
    }

    // At index c + r * Cols(): 1 when the block from square (c, r) is free.
    const std::vector<char>& FreeBlocks(int side) const {
        for (const Blocks& b : blocks)
            if (b.side == side) return b.free;
        return blocks.front().free;
    }

private:
    struct Blocks {
        int side;
        std::vector<char> free;
    };

    int x0, y0, step, cols, rows;
    std::vector<Blocks> blocks;
};

bool Touches(const PieceSettling::Piece& piece, Point2D centre, const PixelRect& other, int gap) {
    for (const Point2D& cell : piece.cells)
        if (PieceSettling::CellRect(centre, cell).Grown(gap).Overlaps(other)) return true;
    return false;
}

bool TouchesPiece(const PieceSettling::Piece& a, const PieceSettling::Piece& b, int gap) {
    for (const Point2D& cell : b.cells)
        if (Touches(a, a.centre, PieceSettling::CellRect(b.centre, cell), gap)) return true;
    return false;
}

bool TouchesAny(const PieceSettling::Piece& piece, const std::vector<PixelRect>& rects, int gap) {
    for (const PixelRect& r : rects)
        if (Touches(piece, piece.centre, r, gap)) return true;
    return false;
}

std::int64_t SquaredDistance(Point2D a, Point2D b) {
    const std::int64_t dx = a.X - b.X, dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// The free spot of the grid nearest to target that accept(spot) takes,
// searched ring by ring around it; false when there is none.
template <class Accept>
bool NearestFreeSpot(const PieceSettling::Piece& piece, Point2D target, const PlayTable& table, const TakenGrid& grid,
                     int gap, Point2D& spot, Accept&& accept) {
    constexpr int STEP = PieceSettling::STEP;
    constexpr int HALF = PieceSettling::CELL / 2;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Point2D& c : piece.cells) {
        minX = std::min(minX, c.X), maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y), maxY = std::max(maxY, c.Y);
    }
    // The grid columns and rows where every cell stays on the table.
    const int ix0 = CeilDiv(table.cells.left + HALF - minX - grid.X0(), STEP);
    const int iy0 = CeilDiv(table.cells.bottom + HALF - minY - grid.Y0(), STEP);
    const int ix1 = FloorDiv(table.cells.right - HALF - maxX - grid.X0(), STEP);
    const int iy1 = FloorDiv(table.cells.top - HALF - maxY - grid.Y0(), STEP);
    if (ix0 > ix1 || iy0 > iy1) return false;
    const int kx = static_cast<int>(std::lround(static_cast<double>(target.X - grid.X0()) / STEP));
    const int ky = static_cast<int>(std::lround(static_cast<double>(target.Y - grid.Y0()) / STEP));

    // Each cell's square with the gap around it starts this many grid
    // squares from the spot: spots, cell centres and gaps lie on the grid's lines.
    const int side = (PieceSettling::CELL + 2 * gap) / STEP;
    const std::vector<char>& free = grid.FreeBlocks(side);
    std::array<std::ptrdiff_t, 8> starts{};  // pieces have four or five cells
    const std::size_t count = std::min(piece.cells.size(), starts.size());
    for (std::size_t i = 0; i < count; ++i)
        starts[i] = (piece.cells[i].X - HALF - gap) / STEP + static_cast<std::ptrdiff_t>((piece.cells[i].Y - HALF - gap) / STEP) * grid.Cols();

    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    auto consider = [&](int ix, int iy) {
        const Point2D at{grid.X0() + ix * STEP, grid.Y0() + iy * STEP};
        const std::int64_t d = SquaredDistance(at, target);
        if (d >= best) return;
        const std::ptrdiff_t base = ix + static_cast<std::ptrdiff_t>(iy) * grid.Cols();
        for (std::size_t i = 0; i < count; ++i)
            if (free[static_cast<std::size_t>(base + starts[i])] == 0) return;
        for (const PixelRect& corner : table.centreCorners)
            if (corner.HoldsPoint(at.X, at.Y)) return;
        if (!accept(at)) return;
        best = d;
        spot = at;
    };
    for (int r = 0;; ++r) {
        // Every spot of this ring and beyond lies at least (r - 1) steps away.
        const std::int64_t nearest = static_cast<std::int64_t>(std::max(0, r - 1)) * STEP;
        if (nearest * nearest >= best) break;
        if (kx - r < ix0 && kx + r > ix1 && ky - r < iy0 && ky + r > iy1) break;
        const int xa = std::max(kx - r, ix0), xb = std::min(kx + r, ix1);
        for (const int iy : {ky - r, ky + r}) {
            if (iy < iy0 || iy > iy1) continue;
            for (int ix = xa; ix <= xb; ++ix) consider(ix, iy);
            if (r == 0) break;
        }
        const int ya = std::max(ky - r + 1, iy0), yb = std::min(ky + r - 1, iy1);
        for (const int ix : {kx - r, kx + r}) {
            if (r == 0 || ix < ix0 || ix > ix1) continue;
            for (int iy = ya; iy <= yb; ++iy) consider(ix, iy);
        }
    }
    return best != std::numeric_limits<std::int64_t>::max();
}

bool NearestFreeSpot(const PieceSettling::Piece& piece, Point2D target, const PlayTable& table, const TakenGrid& grid,
                     int gap, Point2D& spot) {
    return NearestFreeSpot(piece, target, table, grid, gap, spot, [](Point2D) { return true; });
}

}  // namespace

bool PieceSettling::OffTable(const Piece& piece, Point2D centre, const PlayTable& table) {
    for (const PixelRect& corner : table.centreCorners)
        if (corner.HoldsPoint(centre.X, centre.Y)) return true;
    for (const Point2D& cell : piece.cells) {
        const PixelRect r = CellRect(centre, cell);
        if (!table.cells.Holds(r)) return true;
        for (const PixelRect& panel : table.panels)
            if (r.Grown(GAP).Overlaps(panel)) return true;
    }
    return false;
}

namespace {

// One way of settling: whether every piece that lies free keeps its spot
// first, and the order in which the others are placed.
struct Plan {
    bool keepFree = true;
    bool staysWhenClear = true;  // a piece clear of those placed before it keeps its spot
    std::vector<std::size_t> order;
    std::vector<Point2D> targets;  // where to look for a moved piece's spot; empty: where it lies
    int gap = PieceSettling::GAP;  // kept between pieces where there is room for it
};

// stuck: the pieces that found no spot with the plan's gap; lost: those
// that found none at all and were left where they lay.
// fixed: the board and the display's controls, taken.
PieceSettling::Result Place(std::vector<PieceSettling::Piece>& pieces, const std::vector<PixelRect>& obstacles,
                            const TakenGrid& fixed, const PlayTable& table, const Plan& plan,
                            std::vector<std::size_t>& stuck, std::vector<std::size_t>& lost) {
    using Piece = PieceSettling::Piece;
    const int GAP = plan.gap;
    PieceSettling::Result result;
    const std::size_t n = pieces.size();
    // Where a piece may stay: on the table, clear of the board.
    std::vector<char> fits(n, 0), accepted(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        fits[i] = !PieceSettling::OffTable(pieces[i], pieces[i].centre, table) && !TouchesAny(pieces[i], obstacles, GAP);
    if (plan.keepFree)
        for (std::size_t i = 0; i < n; ++i) {
            bool alone = fits[i] != 0;
            for (std::size_t j = 0; j < n && alone; ++j) alone = j == i || !TouchesPiece(pieces[i], pieces[j], GAP);
            accepted[i] = alone ? 1 : 0;
        }

    TakenGrid grid = fixed;
    auto take = [&](const Piece& piece) {
        for (const Point2D& cell : piece.cells) grid.Take(PieceSettling::CellRect(piece.centre, cell));
    };
    for (std::size_t i = 0; i < n; ++i)
        if (accepted[i] != 0) take(pieces[i]);

    // Then the others in the plan's order: one that lies clear of the pieces
    // placed so far stays too, the rest go to the nearest free spot.
    for (const std::size_t i : plan.order) {
        if (accepted[i] != 0) continue;
        Piece& piece = pieces[i];
        bool stays = plan.staysWhenClear && fits[i] != 0;
        for (std::size_t j = 0; j < n && stays; ++j) stays = accepted[j] == 0 || !TouchesPiece(piece, pieces[j], GAP);
        if (!stays) {
            const Point2D target = plan.targets.empty() ? piece.centre : plan.targets[i];
            Point2D spot;
            bool found = GAP > 0 && NearestFreeSpot(piece, target, table, grid, GAP, spot);
            if (!found && NearestFreeSpot(piece, target, table, grid, 0, spot)) {
                // Crowded: touching is better than lying over something.
                found = true;
                ++result.gapless;
                if (GAP > 0) stuck.push_back(i);
            }
            if (!found) stuck.push_back(i);
            if (found) {
                result.largestMove =
                    std::max(result.largestMove, std::sqrt(static_cast<double>(SquaredDistance(spot, piece.centre))));
                piece.centre = spot;
                ++result.moved;
            } else {
                ++result.unsettled;
                lost.push_back(i);
            }
        }
        accepted[i] = 1;
        take(piece);
    }
    return result;
}

// Fewer pieces left over anything first, then fewer touching, then fewer moved.
bool Better(const PieceSettling::Result& a, const PieceSettling::Result& b) {
    if (a.unsettled != b.unsettled) return a.unsettled < b.unsettled;
    if (a.gapless != b.gapless) return a.gapless < b.gapless;
    return a.moved < b.moved;
}

// The longer side of a piece's box, in pixels: long pieces need long free runs.
int Length(const PieceSettling::Piece& piece) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Point2D& c : piece.cells) {
        minX = std::min(minX, c.X), maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y), maxY = std::max(maxY, c.Y);
    }
    return std::max(maxX - minX, maxY - minY);
}

// The point of the rectangle's edge nearest to p (p inside or not).
Point2D NearestEdge(Point2D p, const PixelRect& r) {
    const int x = std::clamp(p.X, r.left, r.right), y = std::clamp(p.Y, r.bottom, r.top);
    const int toLeft = x - r.left, toRight = r.right - x, toBottom = y - r.bottom, toTop = r.top - y;
    const int nearest = std::min({toLeft, toRight, toBottom, toTop});
    if (nearest == toLeft) return {r.left, y};
    if (nearest == toRight) return {r.right, y};
    if (nearest == toBottom) return {x, r.bottom};
    return {x, r.top};
}

// How often a plan is tried again with its stuck pieces placed first.
constexpr int ROUNDS = 3;
// How many other pieces a piece left over anything may try to swap with.
constexpr int SWAPS = 16;

// A piece no plan found room for goes to the nearest spot where it would lie
// over just one other piece that has room somewhere else, and that one moves.
void Swap(std::vector<PieceSettling::Piece>& pieces, const std::vector<std::size_t>& lost, const TakenGrid& fixed,
          const PlayTable& table, PieceSettling::Result& result) {
    using Piece = PieceSettling::Piece;
    constexpr int GAP = PieceSettling::GAP;
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    // The pieces still left over something: the others neither swap with
    // them nor keep room from them.
    std::vector<char> over(pieces.size(), 0);
    for (const std::size_t i : lost) over[i] = 1;
    for (const std::size_t i : lost) {
        int budget = SWAPS;
        std::size_t other = NONE;
        Point2D otherSpot;
        auto swapsAt = [&](int gap) {
            return [&, gap](Point2D at) {
                Piece moved = pieces[i];
                moved.centre = at;
                std::size_t touched = NONE;
                for (std::size_t j = 0; j < pieces.size(); ++j) {
                    if (over[j] != 0 || !TouchesPiece(moved, pieces[j], gap)) continue;
                    if (touched != NONE) return false;
                    touched = j;
                }
                if (touched == NONE) {
                    other = NONE;
                    return true;
                }
                if (budget-- <= 0) return false;
                TakenGrid grid = fixed;
                for (std::size_t j = 0; j < pieces.size(); ++j)
                    if (over[j] == 0 && j != touched)
                        for (const Point2D& c : pieces[j].cells) grid.Take(PieceSettling::CellRect(pieces[j].centre, c));
                for (const Point2D& c : moved.cells) grid.Take(PieceSettling::CellRect(at, c));
                const Piece& q = pieces[touched];
                Point2D qSpot;
                if (!NearestFreeSpot(q, q.centre, table, grid, gap, qSpot)) return false;
                other = touched;
                otherSpot = qSpot;
                return true;
            };
        };
        Point2D spot;
        bool found = NearestFreeSpot(pieces[i], pieces[i].centre, table, fixed, GAP, spot, swapsAt(GAP));
        if (!found) {
            budget = SWAPS;
            found = NearestFreeSpot(pieces[i], pieces[i].centre, table, fixed, 0, spot, swapsAt(0));
            if (found) ++result.gapless;
        }
        if (!found) continue;
        auto move = [&](Piece& piece, Point2D to) {
            result.largestMove =
                std::max(result.largestMove, std::sqrt(static_cast<double>(SquaredDistance(to, piece.centre))));
            piece.centre = to;
            ++result.moved;
        };
        move(pieces[i], spot);
        if (other != NONE) move(pieces[other], otherSpot);
        over[i] = 0;
        --result.unsettled;
    }
}

}  // namespace

PieceSettling::Result PieceSettling::Settle(std::vector<Piece>& pieces, const std::vector<PixelRect>& obstacles,
                                            const PlayTable& table) {
    TakenGrid fixed(table.cells.Grown(GAP), STEP, {(CELL + 2 * GAP) / STEP, CELL / STEP});
    for (const PixelRect& r : obstacles) fixed.Take(r);
    for (const PixelRect& r : table.panels) fixed.Take(r);
    Plan plan;
    for (std::size_t i = 0; i < pieces.size(); ++i) plan.order.push_back(i);
    std::vector<Piece> settled = pieces;
    std::vector<std::size_t> stuck, lost;
    Result result = Place(settled, obstacles, fixed, table, plan, stuck, lost);
    if (result.unsettled == 0 && result.gapless == 0) {
        pieces = std::move(settled);
        return result;
    }
    // A crowded table: the pieces lying free where the layout put them leave
    // gaps too narrow for the others. Each plan below places every piece
    // again, the longest first (long pieces need long free runs); a plan that
    // leaves pieces stuck is tried once more with those placed first.
    Plan longestFirst{false, true, plan.order, {}};
    std::stable_sort(longestFirst.order.begin(), longestFirst.order.end(), [&](std::size_t a, std::size_t b) {
        const int la = Length(pieces[a]), lb = Length(pieces[b]);
        return la != lb ? la > lb : pieces[a].cells.size() > pieces[b].cells.size();
    });
    // Packed against the table's nearest edge, so the room left over lies in
    // one band around the board.
    Plan edges{false, false, longestFirst.order, {}};
    for (const Piece& piece : pieces) edges.targets.push_back(NearestEdge(piece.centre, table.cells));
    // Packed against the board instead, so the room left over lies along the
    // table's edges and in its corners.
    Plan board{false, false, longestFirst.order, {}};
    PixelRect around = table.cells;
    if (!obstacles.empty()) {
        around = obstacles.front();
        for (const PixelRect& r : obstacles)
            around = {std::min(around.left, r.left), std::min(around.bottom, r.bottom), std::max(around.right, r.right),
                      std::max(around.top, r.top)};
    }
    for (const Piece& piece : pieces) board.targets.push_back(NearestEdge(piece.centre, around));
    // First the free pieces keep their spots and only the order of the
    // others changes, stuck ones first: that moves the fewest.
    std::vector<Plan> plans = {plan, longestFirst, edges, board};
    std::stable_partition(plans[0].order.begin(), plans[0].order.end(), [&](std::size_t i) {
        return std::find(stuck.begin(), stuck.end(), i) != stuck.end();
    });
    // The last resort of a table too crowded for the gap: the same plans with
    // the pieces touching one another.
    for (std::size_t i = 1; i < 4; ++i) {
        plans.push_back(plans[i]);
        plans.back().gap = 0;
    }
    for (Plan& next : plans) {
        for (int round = 0; round < ROUNDS && (result.unsettled > 0 || (next.gap > 0 && result.gapless > 0)); ++round) {
            std::vector<Piece> packed = pieces;
            std::vector<std::size_t> nextStuck, nextLost;
            const Result placed = Place(packed, obstacles, fixed, table, next, nextStuck, nextLost);
            if (Better(placed, result)) {
                result = placed;
                settled = std::move(packed);
                lost = std::move(nextLost);
            }
            if (nextStuck.empty()) break;
            std::stable_partition(next.order.begin(), next.order.end(), [&](std::size_t i) {
                return std::find(nextStuck.begin(), nextStuck.end(), i) != nextStuck.end();
            });
        }
    }
    if (result.unsettled > 0) Swap(settled, lost, fixed, table, result);
    pieces = std::move(settled);
    return result;
}

}  // namespace tessera::generation
