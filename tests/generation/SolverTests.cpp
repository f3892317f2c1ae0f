/*
 * Checks the tiling search by running it beside a slow twin, then on boards whose outcome is known
 * beforehand. Both searches get the same mask and seeds and must agree on result, step count,
 * moves and, when solved, on the covered cells. A pair is kept together across seeds, because an
 * attempt shuffles the catalogue as the last one left it; running one of the two alone would put
 * them out of step. Row 0 is the bottom row, while masks are written top row first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "TestBoards.h"
#include "generation/BlockSet.h"

namespace tessera::generation {
namespace {

using testing::BoardFromMask;

// The search read literally: first free cell from the board's start every
// step, "anything left" by walking the whole move list. Slow on purpose; the
// solver must make exactly the same moves from the same random draws.
struct LiteralSearch {
    explicit LiteralSearch(TilingBoard board) : pole(std::move(board)) {}

    // A cell value of 0 means free; a covered cell holds the number of its move, counted from 1.
    TilingBoard pole;
    // Shuffled in place by Run and never put back in order, so results depend on the earlier
    // attempts as well as on the seed.
    Blocks blocks = Blocks::SolverCatalogue();
    std::vector<Move> moves;
    // A second random stream, handed to the constructor of new moves. Angles drawn after a change
    // of shape come from the RandomSource instead, and mixing the two would change every later
    // draw.
    SplitMix draws{0};
    int steps = 0;

    int N() const { return blocks.Count(); }
    // Ordinal is a position in the shuffled catalogue, not a shape id, so it is only meaningful
    // until the next shuffle.
    const Block& BlockOf(const Move& m) const {
        return blocks.Catalogue[static_cast<std::size_t>(m.Choice.Ordinal)];
    }

    bool HasNextMove() const {
        if (moves.empty()) return true;
        for (const Move& m : moves) {
            // Angles run from 0 to a and wrap. With a = 3 and a first angle of 2 the order is 2,
            // 3, 0, 1; at 1 the next would be 2 again, so the angles are used up. Shapes wrap the
            // same way around firstOrdinal.
            const int a = blocks.LastAngle(m.Choice.Ordinal);
            if ((m.Choice.Ordinal + 1) % N() != m.firstOrdinal) return true;
            if (a > 0 && (m.Choice.Angle + 1) % (a + 1) != m.firstAngle) return true;
        }
        return false;
    }

    bool NextMove(RandomSource& random) {
        while (!moves.empty()) {
            Move& m = moves.back();
            const int a = blocks.LastAngle(m.Choice.Ordinal);
            // Remaining angles of the current shape go first; the shape changes only when they are
            // used up.
            if (a > 0 && (m.Choice.Angle + 1) % (a + 1) != m.firstAngle) {
                m.Choice.Angle = (m.Choice.Angle + 1) % (a + 1);
                return true;
            }
            if ((m.Choice.Ordinal + 1) % N() != m.firstOrdinal) {
                const int next = (m.Choice.Ordinal + 1) % N();
                m.Choice.Ordinal = next;
                m.Choice.ShapeId = blocks.Catalogue[static_cast<std::size_t>(next)].OutwardId;
                // The draw is made even for a shape with one angle, where the remainder is 0, so
                // the number of draws does not depend on the shape.
                m.Choice.Angle = random.Range(0, 1000) % (blocks.LastAngle(next) + 1);
                // Without this new starting point the angle cycle would still end at the old
                // shape's first angle and could skip angles of the new one.
                m.firstAngle = m.Choice.Angle;
                return true;
            }
            // The dropped move did not fit, so it has no cells on the board. The move below it
            // does, and must be lifted before the loop changes its Choice, since shape and angle
            // tell which cells to free.
            moves.pop_back();
            if (!moves.empty()) pole.Put(moves.back().anchor, BlockOf(moves.back()), moves.back().Choice, 0);
        }
        return false;
    }

    bool Run(RandomSource& random) {
        moves.clear();
        pole.Clear();
        // Swaps each position with itself or a later one. The last position has no choice left, so
        // N shapes take N - 1 draws, and that count is part of what must match.
        for (int i = 0; i + 1 < N(); ++i)
            std::swap(blocks.Catalogue[static_cast<std::size_t>(i)],
                      blocks.Catalogue[static_cast<std::size_t>(random.Range(i, N()))]);
        // The board needs at least one free cell here, as the result is dereferenced unchecked. A
        // previous ordinal of -1 makes the first move start at shape 0.
        moves.emplace_back(*pole.FirstFreeCell(), blocks, -1, draws);
        steps = 0;
        // Asked before the current alternative is tested. When every move stands on its last
        // alternative, the loop ends without trying it, even if it would fit.
        while (HasNextMove()) {
            // Compared before the step is counted, so an attempt cut off here ends with a count of
            // MAX_STEPS + 1.
            if (steps > BlockSet::MAX_STEPS) {
                moves.clear();
                return false;
            }
            // Equals the anchor stored in the last move: moves above it have been lifted, so its
            // own cell is the first free one again.
            const CellPos anchor = *pole.FirstFreeCell();
            ++steps;
            if (pole.Fits(anchor, BlockOf(moves.back()), moves.back().Choice)) {
                pole.Put(anchor, BlockOf(moves.back()), moves.back().Choice,
                                             static_cast<int>(moves.size()));
                const auto next = pole.FirstFreeCell();
                if (!next) return pole.AllCovered();
                // Starting after the shape just placed makes neighbouring moves begin with
                // different shapes.
                moves.emplace_back(*next, blocks, moves.back().Choice.Ordinal, draws);
            } else if (!NextMove(random)) {
                return false;
            }
        }
        // Only the move list is emptied; pieces already placed stay on the board until the next
        // Run clears it.
        moves.clear();
        return false;
    }
};

void ExpectSameBoard(const TilingBoard& a, const TilingBoard& b) {
    for (int r = 0; r < a.NumberRow(); ++r)
        for (int c = 0; c < a.NumberCol(); ++c) {
            EXPECT_EQ(a.Cell(r, c).IsActive, b.Cell(r, c).IsActive);
            EXPECT_EQ(a.Cell(r, c).Value, b.Cell(r, c).Value) << r << "," << c;
        }
}

const std::vector<std::string> HEART = {
    ".XXX..XXX.",
    "XXXXXXXXXX",
    "XXXXXXXXXX",
    ".XXXXXXXX.",
    "..XXXXXX..",
    "...XXXX...",
};

// The island is in the top row, which the search reaches last, so the dead end shows only after
// much of the board is filled. The total of 38 cells could be made from fours and fives, so the
// count alone does not rule the board out.
const std::vector<std::string> ISLAND = {  // tiles nearly everywhere, except a 3-cell island
    "XXXXXXX.XXX",
    "XXXXXXX....",
    "XXXXXXX....",
    "XXXXXXX....",
    "XXXXXXX....",
};

// One attempt of each from the same seeds: the same result, steps and moves,
// and on success the same board. Returns whether the attempt succeeded.
bool ExpectSameAttempt(BlockSet& solver, LiteralSearch& literal, std::uint32_t seed, std::uint32_t moveSeed) {
    // Two sources with one seed, as a shared one would give the second search the draws left over
    // by the first.
    SeededRandomSource randomA(seed), randomB(seed);
    solver.SeedMoveDraws(moveSeed);
    literal.draws.Seed(moveSeed);
    const bool fast = solver.RunAttempt(randomA);
    const bool slow = literal.Run(randomB);
    EXPECT_EQ(fast, slow) << "seed " << seed;
    if (fast != slow) return false;
    EXPECT_EQ(solver.StepCount(), literal.steps);
    const auto& moves = solver.GetMoveList().moves;
    EXPECT_EQ(moves.size(), literal.moves.size());
    if (moves.size() != literal.moves.size()) return false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].anchor, literal.moves[i].anchor);
        EXPECT_EQ(moves[i].Choice, literal.moves[i].Choice);
    }
    // Boards are compared only after success, because a failed literal attempt can leave pieces
    // behind.
    if (fast) ExpectSameBoard(solver.GetBoard(), literal.pole);
    return fast;
}

TEST(TilingSolver, MakesTheSameMovesAsTheLiteralSearch) {
    const std::vector<std::vector<std::string>> boards = {
        {"XX", "XX"}, {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, HEART, ISLAND, {"XXX.", "XXXX"}};
    int successes = 0;
    for (const auto& mask : boards) {
        BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
        LiteralSearch literal(BoardFromMask(mask));
        for (std::uint32_t seed = 0; seed < 12; ++seed) {
            SCOPED_TRACE(mask.size());
            successes += ExpectSameAttempt(solver, literal, seed, seed + 100) ? 1 : 0;
            // Once the two have parted, later seeds would only repeat the mismatch.
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
    }
    EXPECT_GT(successes, 0);
}

// Boards wider than the solver's rows of bits take the cell-by-cell test;
// it must make the same moves too.
TEST(TilingSolver, WideBoardMakesTheSameMovesAsTheLiteralSearch) {
    // A ring 60 columns wide and one cell thick, 122 cells in all.
    const std::vector<std::string> mask = {std::string(60, 'X'), "X" + std::string(58, '.') + "X",
                                           std::string(60, 'X')};
    BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
    ASSERT_FALSE(solver.GetBoard().HasWindows()) << "the board no longer takes the cell-by-cell test";
    LiteralSearch literal(BoardFromMask(mask));
    int successes = 0;
    for (std::uint32_t seed = 0; seed < 40 && successes < 2; ++seed) {
        successes += ExpectSameAttempt(solver, literal, seed, seed + 200) ? 1 : 0;
        if (HasFailure()) return;
    }
    // Failed attempts alone would leave the placing path untested.
    EXPECT_GT(successes, 0);
}

TEST(TilingSolver, TwoByTwoBoardIsOneSquareAtTheBottomLeft) {
    BlockSet solver(BoardFromMask({"XX", "XX"}), Blocks::SolverCatalogue());
    int successes = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SeededRandomSource random(seed);
        const bool solved = solver.RunAttempt(random);
        // No piece but the square fits, so no second move is ever opened and the steps count only
        // the alternatives of the first.
        EXPECT_LE(solver.StepCount(), 54) << "each alternative of the first move at most once";
        const auto& moves = solver.GetMoveList().moves;
        if (!solved) {
            // Only when the square is the very last alternative, which is never tested.
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ++successes;
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Choice.ShapeId, BLOCK_0_K4);
        EXPECT_EQ(moves[0].Choice.Angle, 0);
        EXPECT_EQ(moves[0].anchor, CellPos(0, 0));
    }
    // The first move starts at shape 0, so an attempt fails only when the shuffle puts the square
    // last of 18 shapes. That is roughly 1 in 18, or about 6 of 100 seeds, which leaves room above
    // 80.
    EXPECT_GT(successes, 80);
}

TEST(TilingSolver, UntileableBoardsAlwaysFailWithNoMoves) {
    const std::vector<std::vector<std::string>> boards = {
        {"XXXXXXX"}, {"XXX", "XXXX"}, {"X.XX", "XXXX"}, {"XXXXXXXXXXX"}};
    // These boards have 7 or 11 cells, and no sum of fours and fives gives either number.
    for (const auto& mask : boards) {
        BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            SeededRandomSource random(seed);
            EXPECT_FALSE(solver.RunAttempt(random));
            EXPECT_TRUE(solver.GetMoveList().moves.empty());
            EXPECT_FALSE(solver.GetBoard().AllCovered());
        }
    }
}

TEST(TilingSolver, StepLimitEndsAHopelessSearch) {
    BlockSet solver(BoardFromMask(ISLAND), Blocks::SolverCatalogue());
    SeededRandomSource random(7);
    EXPECT_FALSE(solver.RunAttempt(random));
    EXPECT_EQ(solver.StepCount(), BlockSet::MAX_STEPS + 1);
    EXPECT_TRUE(solver.GetMoveList().moves.empty());
}

TEST(TilingSolver, SolvedBoardIsNumberedByMoveAndAnchoredAtLowestLeftmostCell) {
    BlockSet solver(BoardFromMask(HEART), Blocks::SolverCatalogue());
    // One source runs through all attempts without being seeded again, so each attempt sees
    // different draws.
    SeededRandomSource random(3);
    int solved = 0;
    for (int attempt = 0; attempt < 200 && solved < 10; ++attempt) {
        if (!solver.RunAttempt(random)) continue;
        ++solved;
        const TilingBoard& board = solver.GetBoard();
        const auto& moves = solver.GetMoveList().moves;
        std::map<int, std::vector<CellPos>> cellsByMove;
        for (int r = 0; r < board.NumberRow(); ++r)
            for (int c = 0; c < board.NumberCol(); ++c)
                if (board.Cell(r, c).IsActive) cellsByMove[board.Cell(r, c).Value].push_back({r, c});
        ASSERT_EQ(cellsByMove.size(), moves.size());
        // As many distinct numbers as moves, the smallest 1 and the largest the move count, leave
        // no gap. A cell left free would appear here as 0.
        EXPECT_EQ(cellsByMove.begin()->first, 1);
        EXPECT_EQ(cellsByMove.rbegin()->first, static_cast<int>(moves.size()));
        for (std::size_t k = 0; k < moves.size(); ++k) {
            const auto& cells = cellsByMove[static_cast<int>(k + 1)];
            // Cells come out row by row, so the first one is the lowest, leftmost.
            EXPECT_EQ(cells.front(), moves[k].anchor);
            const auto grids = Block::GridsOf(moves[k].Choice.ShapeId);
            EXPECT_EQ(static_cast<int>(cells.size()),
                      grids[static_cast<std::size_t>(moves[k].Choice.Angle)]->FilledCount());
        }
        EXPECT_FALSE(solver.GetCurrentCell().has_value());
    }
    EXPECT_EQ(solved, 10);
}

TEST(TilingSolver, NewMoveStartsAfterThePreviousShapeAndWraps) {
    const Blocks blocks = Blocks::SolverCatalogue();
    struct Case {
        int previous;
        int expectedOrdinal;
    };
    for (const Case c : {Case{-1, 0}, Case{4, 5}, Case{16, 17}, Case{17, 0}}) {
        // The starting angle is drawn, so several seeds are tried; the starting shape must not
        // depend on them.
        for (std::uint32_t seed = 0; seed < 8; ++seed) {
            SplitMix draws(seed);
            const Move move({2, 3}, blocks, c.previous, draws);
            EXPECT_EQ(move.anchor, CellPos(2, 3));
            EXPECT_EQ(move.Choice.Ordinal, c.expectedOrdinal);
            EXPECT_EQ(move.Choice.ShapeId, blocks.Catalogue[static_cast<std::size_t>(c.expectedOrdinal)].OutwardId);
            EXPECT_EQ(move.firstOrdinal, c.expectedOrdinal);
            // The angle cycle ends when it returns to this value, so it must record the drawn
            // angle.
            EXPECT_EQ(move.firstAngle, move.Choice.Angle);
            EXPECT_LE(move.Choice.Angle, blocks.LastAngle(c.expectedOrdinal));
            if (blocks.LastAngle(c.expectedOrdinal) == 0) {
                EXPECT_EQ(move.Choice.Angle, 0);
            }
        }
    }
}

TEST(SolverBoard, PlacementTestRespectsEdgesHolesAndCoveredCells) {
    TilingBoard board = BoardFromMask({"XXX.", "XXXX"});
    const Blocks blocks = Blocks::SolverCatalogue();
    // The catalogue is fresh and unshuffled here, so a shape id also serves as its index.
    const Block& jK4 = blocks.Catalogue[BLOCK_J_K4];
    const Block& iK4 = blocks.Catalogue[BLOCK_I_K4];
    EXPECT_TRUE(board.Fits({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}));
    EXPECT_FALSE(board.Fits({0, 1}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1})) << "right edge";
    EXPECT_FALSE(board.Fits({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 0})) << "top edge";
    EXPECT_FALSE(board.Fits({0, 1}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "left of the grid";
    // The anchor is the piece's lowest cell, and the bar lies one row up: (0,2) together with
    // (1,0), (1,1) and (1,2). From column 1 the bar would reach column -1.
    EXPECT_TRUE(board.Fits({0, 2}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "..X/XXX reaching left";
    EXPECT_FALSE(board.Fits({0, 3}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "hole under the bar";
    EXPECT_FALSE(board.Fits({1, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1})) << "hole in the picture";
    board.Put({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}, 1);
    EXPECT_EQ(board.Cell(0, 3).Value, 1);
    EXPECT_FALSE(board.Fits({0, 2}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "covered";
    EXPECT_EQ(board.FirstFreeCell(), CellPos(1, 0));
    // Putting the same piece with value 0 lifts it again, which is how the search backtracks.
    board.Put({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}, 0);
    EXPECT_EQ(board.FirstFreeCell(), CellPos(0, 0));
    EXPECT_FALSE(board.Cell(1, 3).IsActive);
    // Positions off the grid can be read and count as inactive, just like holes.
    EXPECT_FALSE(board.Cell(-1, 0).IsActive);
    EXPECT_FALSE(board.Cell(0, 4).IsActive);
}

TEST(SolverBoard, RefusesMismatchedGrids) {
    const std::vector<int> cells(6, 1);
    // Six values cannot fill 2 x 2 cells, and a side of zero is refused as well.
    EXPECT_THROW(TilingBoard(2, 2, cells), std::invalid_argument);
    EXPECT_THROW(TilingBoard(0, 6, cells), std::invalid_argument);
    EXPECT_TRUE(TilingBoard(2, 3, std::vector<int>(6, 0)).AllCovered()) << "no cells: nothing to cover";
}

}  // namespace
}  // namespace tessera::generation
