/*
 * Covers a board's cells exactly with catalogue blocks and collects different ways of doing so.
 * The constructor makes the distinct quarter turns of each block, and FindTilings slides them over
 * the board to list the placements that fit. Each placement becomes a row of an exact-cover
 * problem whose columns are the board's cells. The placements are shuffled before each search, and
 * results that repeat an earlier tiling are dropped. MatchesCatalogue compares the turns with the
 * catalogue's own grids, since stored pieces refer to them by angle index.
 */
#include "generation/BoardTiler.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "generation/ExactCover.h"
#include "generation/Block.h"
#include "generation/BlockShape.h"
#include "generation/Blocks.h"
#include "generation/RandomSource.h"

namespace tessera::generation {


namespace {

// Handed to Solve for each single search; when Solve returns false, FindTilings goes on to the
// next shuffle.
constexpr long long NODE_BUDGET = 200000;

// Grid column becomes x and grid row becomes y; a non-zero entry is a filled square.
std::vector<GridCell> Squares(const ShapeGrid& grid) {
    std::vector<GridCell> squares;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            if (grid.At(r, c) != 0) squares.push_back({c, r});
    return squares;
}

// A quarter turn clockwise on screen: (x, y) goes to (y, -x), then the
// shape is moved back to start at (0, 0).
std::vector<GridCell> Turn(const std::vector<GridCell>& squares) {
    // For example (0, 0), (1, 0), (0, 1) turns to (0, 0), (0, -1), (1, 0), and moved up by one and
    // sorted it is (0, 0), (0, 1), (1, 1).
    std::vector<GridCell> turned;
    for (const GridCell& s : squares) turned.push_back({s.y, -s.x});
    int minX = 0, minY = 0;
    for (std::size_t i = 0; i < turned.size(); ++i) {
        // The minimum starts from the first square and not from 0, as a shape with an empty margin
        // may lie wholly above 0.
        minX = i == 0 ? turned[i].x : std::min(minX, turned[i].x);
        minY = i == 0 ? turned[i].y : std::min(minY, turned[i].y);
    }
    for (GridCell& s : turned) s = {s.x - minX, s.y - minY};
    // A fixed order lets two equal shapes compare equal as vectors, which the constructor's loop
    // relies on to stop.
    std::sort(turned.begin(), turned.end(), [](const GridCell& a, const GridCell& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return turned;
}

}  // namespace

BoardTiler::BoardTiler() {
    for (const Block& block : Blocks::SolverCatalogue().Catalogue) {
        // Four turns bring the shape back to its first direction, but moved to (0, 0) and sorted.
        // Without that, a grid with an empty margin would not equal its own later turns.
        const std::vector<GridCell> first = Turn(Turn(Turn(Turn(Squares(*Block::GridsOf(block.OutwardId)[0])))));
        std::vector<GridCell> current = first;
        int angle = 0;
        // Stops when a turn gives the first shape again, so a straight bar gets two orientations
        // and a square one. The angle index is the number of quarter turns made.
        do {
            Orientation o{block.OutwardId, angle, current, 0};
            o.anchorColumn = current.front().x;  // sorted: row 0 first, leftmost first
            orientations.push_back(o);
            current = Turn(current);
            ++angle;
        } while (current != first && angle < 4);
    }
}

// Walks both lists in step, with next running on across blocks, so a missing, extra or misplaced
// orientation makes it false.
bool BoardTiler::MatchesCatalogue() const {
    std::size_t next = 0;
    for (const Block& block : Blocks::SolverCatalogue().Catalogue)
        for (std::size_t angle = 0; angle < block.gridsByAngle.size(); ++angle, ++next) {
            if (next >= orientations.size()) return false;
            const Orientation& o = orientations[next];
            std::vector<CellOffset> made;
            // Measured from the anchor square: (1, 0), (0, 1), (1, 1) with anchor column 1 becomes
            // (0, 0), (-1, 1), (0, 1).
            for (const GridCell& s : o.squares) made.push_back({s.x - o.anchorColumn, s.y});
            if (o.blockId != block.OutwardId || o.angleIndex != static_cast<int>(angle) ||
                made != BlockShape::FromCatalogue(block.OutwardId, static_cast<int>(angle)).points)
                return false;
        }
    return next == orientations.size();
}

std::vector<StoredSolution> BoardTiler::FindTilings(const BoardCells& board, int wanted, std::uint64_t seed) const {
    std::vector<int> columnOfCell(board.cells.size(), -1);
    int columns = 0;
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.Has(x, y)) columnOfCell[static_cast<std::size_t>(x + y * board.width)] = columns++;

    struct Placement {
        StoredPiece piece;
        std::vector<int> columns;
    };
    std::vector<Placement> placements;
    for (const Orientation& o : orientations)
        for (int oy = 0; oy < board.height; ++oy)
            for (int ox = -4; ox < board.width; ++ox) {
                // The stored column is that of the anchor square and not the shape's left edge:
                // offset 3 with anchor column 1 is stored as 4.
                Placement p{{oy, ox + o.anchorColumn, o.blockId, o.angleIndex}, {}};
                bool fits = true;
                for (const GridCell& s : o.squares) {
                    if (!board.Has(ox + s.x, oy + s.y)) {
                        fits = false;
                        break;
                    }
                    // Reached only for squares on the board, so the -1 of other cells does not get
                    // into a row.
                    p.columns.push_back(columnOfCell[static_cast<std::size_t>(ox + s.x + (oy + s.y) * board.width)]);
                }
                if (fits) placements.push_back(std::move(p));
            }

    SplitMix random(seed);
    std::set<std::vector<std::array<int, 4>>> distinct;
    std::vector<StoredSolution> found;
    // Bounds the attempts, as searches may fail or repeat a tiling: 5 wanted allows 72 searches.
    const int maxSearches = wanted * 8 + 32;
    for (int search = 0; search < maxSearches && static_cast<int>(found.size()) < wanted; ++search) {
        // The order of the placements is all that differs from one search to the next. Each
        // shuffle starts from the order the last one left.
        for (std::size_t i = placements.size(); i > 1; --i)
            std::swap(placements[i - 1], placements[random.Below(static_cast<std::uint32_t>(i))]);
        ExactCover cover(columns);
        // A row's number is its index in placements, so the list must keep its order until the
        // solved rows are read back.
        for (const Placement& p : placements) cover.AddRow(p.columns);
        std::vector<int> rows;
        if (!cover.Solve(rows, NODE_BUDGET)) continue;
        StoredSolution solution;
        for (int row : rows) solution.push_back(placements[static_cast<std::size_t>(row)].piece);
        // The same pieces in another order are the same tiling.
        std::vector<std::array<int, 4>> key;
        for (const StoredPiece& piece : solution) key.push_back({piece.row, piece.col, piece.blockId, piece.angleIndex});
        std::sort(key.begin(), key.end());
        if (distinct.insert(key).second) found.push_back(std::move(solution));
    }
    return found;
}

}  // namespace tessera::generation
