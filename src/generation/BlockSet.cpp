#include "generation/BlockSet.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tessera::generation {

BlockSet::BlockSet(TilingBoard tilingBoard_, Blocks blocks_) : tilingBoard(std::move(tilingBoard_)), blocks(std::move(blocks_)) {
    for (const Block& block : blocks.Catalogue) {
        if (!IsValidBlockId(block.OutwardId)) continue;
        for (std::size_t angle = 0; angle < block.gridsByAngle.size() && angle < ANGLE_COUNT; ++angle)
            footprints[static_cast<std::size_t>(block.OutwardId)][angle] =
                tilingBoard.MakeFootprint(*block.gridsByAngle[angle]);
    }
    shapes.resize(blocks.Catalogue.size());
    RefreshShapes();
    // A move covers at least four cells, and one untried move may wait on top.
    const auto capacity = static_cast<std::size_t>(tilingBoard.ActiveCount() / 4 + 2);
    MoveList.moves.reserve(capacity);
    takenByMove.resize(capacity);
}

BlockSet BlockSet::ForBoard(const BoardCells& board) {
    std::vector<int> grid(static_cast<std::size_t>(BoardCells::MAX_HEIGHT * BoardCells::MAX_WIDTH), 0);
    for (int y = 0; y < std::min(board.height, BoardCells::MAX_HEIGHT); ++y)
        for (int x = 0; x < std::min(board.width, BoardCells::MAX_WIDTH); ++x)
            if (board.Has(x, y)) grid[static_cast<std::size_t>(y * BoardCells::MAX_WIDTH + x)] = 1;
    return BlockSet(TilingBoard(BoardCells::MAX_HEIGHT, BoardCells::MAX_WIDTH, grid), Blocks::SolverCatalogue());
}

void BlockSet::SetMoveList(MoveStack moves) {
    ClearMoves();
    for (const Move& move : moves.moves) PushMove(move);
}

namespace {

// (value + 1) modulo count for 0 <= value < count, without a division: the
// search wraps its cycles on every step.
inline int NextInCycle(int value, int count) { return value + 1 == count ? 0 : value + 1; }

}  // namespace

bool BlockSet::HasAlternative(const Move& move) const {
    const Alternative& current = move.Choice;
    const int n = blocks.Count();
    if (n == 0 || current.Ordinal < 0 || current.Ordinal >= n) return false;
    if (NextInCycle(current.Ordinal, n) != move.firstOrdinal) return true;
    const int count = shapes[static_cast<std::size_t>(current.Ordinal)].orientationCount;
    return count > 1 && NextInCycle(current.Angle, count) != move.firstAngle;
}

void BlockSet::PushMove(const Move& move) {
    auto& moves = MoveList.moves;
    if (!moves.empty() && HasAlternative(moves.back())) ++lowerWithAlternative;
    moves.push_back(move);
}

void BlockSet::PopMove() {
    auto& moves = MoveList.moves;
    if (moves.empty()) return;
    moves.pop_back();
    if (!moves.empty() && HasAlternative(moves.back())) --lowerWithAlternative;
}

void BlockSet::ClearMoves() {
    MoveList.moves.clear();
    lowerWithAlternative = 0;
}

bool BlockSet::Fits() const {
    if (MoveList.moves.empty() || !currentCell) return false;
    const Move& last = MoveList.moves.back();
    const Block& block = blocks.Catalogue[static_cast<std::size_t>(last.Choice.Ordinal)];
    return tilingBoard.Fits(*currentCell, block, last.Choice);
}

void BlockSet::Put() {
    if (MoveList.moves.empty() || !currentCell) return;
    const Move& last = MoveList.moves.back();
    const Block& block = blocks.Catalogue[static_cast<std::size_t>(last.Choice.Ordinal)];
    tilingBoard.Put(*currentCell, block, last.Choice,
                                       static_cast<int>(MoveList.moves.size()));
}

void BlockSet::TakeLast(CellPos anchor) {
    if (MoveList.moves.empty()) return;
    tilingBoard.Place(anchor, FootprintOf(MoveList.moves.back().Choice), 0);
}

// The next alternative, one test's worth: the attempt uses it after removing
// an exhausted move, whose predecessor is then advanced without a test.
bool BlockSet::Advance(RandomSource& random) {
    const int n = blocks.Count();
    auto& moves = MoveList.moves;
    while (!moves.empty()) {
        Move& m = moves.back();
        Alternative& current = m.Choice;
        const int count = shapes[static_cast<std::size_t>(current.Ordinal)].orientationCount;
        if (count > 1) {
            const int nextAngle = NextInCycle(current.Angle, count);
            if (nextAngle != m.firstAngle) {
                current.Angle = nextAngle;
                return true;
            }
        }
        const int nextShape = NextInCycle(current.Ordinal, n);
        if (nextShape != m.firstOrdinal) {
            const ShapeAtOrdinal& shape = shapes[static_cast<std::size_t>(nextShape)];
            current.Ordinal = nextShape;
            current.ShapeId = shape.shapeId;
            current.Angle = random.Range(0, 1000) % shape.orientationCount;
            m.firstAngle = current.Angle;
            return true;
        }
        // Exhausted. It was never placed; the move below it was, so that one
        // comes off the board before it is advanced.
        PopMove();
        if (!moves.empty()) TakeLast(moves.back().anchor);
    }
    return false;
}

bool BlockSet::NextMove(RandomSource& random) { return Advance(random); }

void BlockSet::RefreshShapes() {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Block& block = blocks.Catalogue[i];
        ShapeAtOrdinal& shape = shapes[i];
        shape.shapeId = block.OutwardId;
        shape.orientationCount = std::clamp(static_cast<int>(block.gridsByAngle.size()), 1, ANGLE_COUNT);
        shape.footprints = IsValidBlockId(block.OutwardId)
                               ? footprints[static_cast<std::size_t>(block.OutwardId)].data()
                               : footprints[0].data();
    }
}

void BlockSet::Shuffle(RandomSource& random) {
    auto& list = blocks.Catalogue;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.Range(i, n))]);
    RefreshShapes();
}

inline unsigned BlockSet::FittingOrientations(CellPos anchor, std::uint64_t taken, const ShapeAtOrdinal& shape) const {
    // All four, with no branch on the count: a missing orientation's
    // footprint is the anchor alone, and its bit is masked off.
    const TilingBoard::Footprint* f = shape.footprints;
    unsigned bits = 0;
    if (tilingBoard.HasWindows()) {
        bits = static_cast<unsigned>((taken & f[0].window) == 0) | (static_cast<unsigned>((taken & f[1].window) == 0) << 1U) |
               (static_cast<unsigned>((taken & f[2].window) == 0) << 2U) |
               (static_cast<unsigned>((taken & f[3].window) == 0) << 3U);
    } else {
        const int at = tilingBoard.IndexOf(anchor);
        bits = static_cast<unsigned>(tilingBoard.IsFree(at, f[0])) | (static_cast<unsigned>(tilingBoard.IsFree(at, f[1])) << 1U) |
               (static_cast<unsigned>(tilingBoard.IsFree(at, f[2])) << 2U) |
               (static_cast<unsigned>(tilingBoard.IsFree(at, f[3])) << 3U);
    }
    return bits & ((1U << static_cast<unsigned>(shape.orientationCount)) - 1U);
}

inline std::uint64_t BlockSet::TakenAround(CellPos anchor) const {
    return tilingBoard.HasWindows() ? tilingBoard.Window(anchor) : 0;
}

bool BlockSet::RunAttempt(RandomSource& random) {
    ClearMoves();
    tilingBoard.Clear();
    Shuffle(random);
    stepCount = 0;
    currentCell = tilingBoard.FirstFreeCell();
    // A board without cells has nothing to tile; report failure, not a tiling.
    if (!currentCell || blocks.Count() == 0) return false;
    PushMove(Move(*currentCell, blocks, -1, moveDraws));
    // While a move is the one being tried, the board under it is what it was
    // when the move was pushed (later moves are gone, and their cells with
    // them), so its window is cut once, at the push.
    takenByMove[0] = TakenAround(*currentCell);

    const int n = blocks.Count();
    auto& moves = MoveList.moves;
    int steps = 0;  // kept in a register; stepCount is written on the way out
    for (;;) {
        // Try the last move: each round takes the rest of its current shape,
        // the orientations from the current one up to the one the shape's
        // cycle started at, then moves on to the next shape. One step is one
        // placement test, as in a test-by-test search; the first free cell is
        // always the last move's anchor (a move is pushed on it, and erasing
        // the move below frees that move's anchor).
        Move& m = moves.back();
        Alternative& current = m.Choice;
        const std::uint64_t taken = takenByMove[moves.size() - 1];
        const int firstShape = m.firstOrdinal;
        const bool nothingBelow = lowerWithAlternative == 0;
        int ordinal = current.Ordinal;
        int angle = current.Angle;
        int firstAngle = m.firstAngle;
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
            const int tests = std::min(untilEnd, MAX_STEPS + 1 - steps);
            if (tests > 0) {
                currentCell = m.anchor;
                const unsigned fits = FittingOrientations(m.anchor, taken, shape);
                // Bit j: orientation (angle + j) modulo count, the j-th one tried.
                const auto turn = static_cast<unsigned>(angle);
                const unsigned inTurn = ((fits >> turn) | (fits << (static_cast<unsigned>(count) - turn))) &
                                        ((1U << static_cast<unsigned>(tests)) - 1U);
                if (inTurn != 0) {
                    const int j = std::countr_zero(inTurn);
                    steps += j + 1;
                    current = {ordinal, shape.shapeId, angle + j >= count ? angle + j - count : angle + j};
                    m.firstAngle = firstAngle;
                    tilingBoard.Place(m.anchor, shape.footprints[static_cast<std::size_t>(current.Angle)],
                                     static_cast<int>(moves.size()));
                    // Every cell before the anchor was covered already.
                    const int next = tilingBoard.NextFreeIndex(tilingBoard.IndexOf(m.anchor) + 1);
                    if (next < 0) {
                        stepCount = steps;
                        currentCell.reset();
                        return true;
                    }
                    currentCell = tilingBoard.CellPosOf(next);
                    PushMove(Move(*currentCell, blocks, ordinal, moveDraws));
                    takenByMove[moves.size() - 1] = TakenAround(*currentCell);
                    break;
                }
                steps += tests;
            }
            // The step limit, or the end of the search, came before the last
            // orientation of this shape.
            if (tests < remaining) {
                stepCount = steps;
                ClearMoves();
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
        PopMove();
        if (moves.empty()) break;
        TakeLast(moves.back().anchor);
        if (!Advance(random)) break;
    }
    stepCount = steps;
    return false;
}

}  // namespace tessera::generation
