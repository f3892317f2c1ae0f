/*
 * Checks the tiling solver in BlockSet against a slow reference search, and on small boards whose
 * outcome can be reasoned out by hand. Both searches fill the first free cell, counted from the
 * bottom left, and back up when no shape fits. ExpectSameAttempt runs them from equal seeds and
 * compares steps, moves and board. Two random streams are involved, the RandomSource passed in and
 * the static generator of Tah, and both must be seeded alike for the runs to match. The last tests
 * cover the parts underneath: how a Tah picks its first shape, and the placement rules of
 * HraciePole.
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
    explicit LiteralSearch(HraciePole board) : pole(std::move(board)) {}

    HraciePole pole;
    Blocks kocky = Blocks::SolverCatalogue();
    // The last entry is the move being tried and is not yet on the board; the entries before it
    // are placed. Backtracking relies on this split.
    std::vector<Tah> moves;
    // Counts placement tests, failed ones included, not pieces laid.
    int steps = 0;

    int N() const { return kocky.Count(); }
    // PCKocky is a position in the shuffled list, not a shape id; the id is kept apart in IdKocky.
    const Block& BlockOf(const Tah& m) const {
        return kocky.ZoznamKociek[static_cast<std::size_t>(m.PcKockyIndexUhla.PCKocky)];
    }

    // A move records the shape and angle it began with, and its alternatives run out when the next
    // step would wrap round to them. With 18 shapes, a move begun at shape 5 ends at shape 4,
    // since (4 + 1) % 18 = 5. Once no move on the list has an alternative left, Run stops without
    // testing the current one.
    bool IsDalsiTah() const {
        if (moves.empty()) return true;
        for (const Tah& m : moves) {
            const int a = kocky.MaxIndexKocky(m.PcKockyIndexUhla.PCKocky);
            if ((m.PcKockyIndexUhla.PCKocky + 1) % N() != m.indexPrvejKocky) return true;
            if (a > 0 && (m.PcKockyIndexUhla.IndexUhla + 1) % (a + 1) != m.indexUhlaPrvejKocky) return true;
        }
        return false;
    }

    // Advances the last move to its next alternative: remaining angles of the same shape first,
    // then the next shape. When both are used up, the move is dropped and the one before it is
    // advanced instead. Returns false only when the list has run empty.
    bool DalsiTah(RandomSource& random) {
        while (!moves.empty()) {
            Tah& m = moves.back();
            const int a = kocky.MaxIndexKocky(m.PcKockyIndexUhla.PCKocky);
            if (a > 0 && (m.PcKockyIndexUhla.IndexUhla + 1) % (a + 1) != m.indexUhlaPrvejKocky) {
                m.PcKockyIndexUhla.IndexUhla = (m.PcKockyIndexUhla.IndexUhla + 1) % (a + 1);
                return true;
            }
            if ((m.PcKockyIndexUhla.PCKocky + 1) % N() != m.indexPrvejKocky) {
                const int next = (m.PcKockyIndexUhla.PCKocky + 1) % N();
                m.PcKockyIndexUhla.PCKocky = next;
                m.PcKockyIndexUhla.IdKocky = kocky.ZoznamKociek[static_cast<std::size_t>(next)].IndexVystupny;
                // The draw is made even for a shape with a single angle, so the number of draws
                // does not depend on the shape. Skipping it would shift the later draws and part
                // this search from the solver.
                m.PcKockyIndexUhla.IndexUhla = random.Range(0, 1000) % (kocky.MaxIndexKocky(next) + 1);
                // The new shape starts its own round of angles, so the stop mark has to move with
                // it.
                m.indexUhlaPrvejKocky = m.PcKockyIndexUhla.IndexUhla;
                return true;
            }
            moves.pop_back();
            // Value 0 lifts the piece off the board. The dropped move was never laid, so only the
            // new last move has cells to free; it is then advanced on the next pass. The reference
            // m no longer refers to a live element here, hence the fresh calls to back().
            if (!moves.empty()) pole.polozKockuNaVolneMiesto(moves.back().bod, BlockOf(moves.back()), moves.back().PcKockyIndexUhla, 0);
        }
        return false;
    }

    // Makes one attempt and returns true with the full list of moves, or false with an empty one.
    // The board is cleared first, but the order of kocky carries over from the previous attempt,
    // so a solver compared over several seeds must go through the same attempts in step.
    bool Run(RandomSource& random) {
        moves.clear();
        pole.Vynuluj();
        // Shuffles in place by swapping position i with one from i to the end; the last position
        // needs no draw.
        for (int i = 0; i + 1 < N(); ++i)
            std::swap(kocky.ZoznamKociek[static_cast<std::size_t>(i)],
                      kocky.ZoznamKociek[static_cast<std::size_t>(random.Range(i, N()))]);
        // With -1 as the previous shape the first move starts at position 0. The board must have a
        // free cell, as the result is dereferenced directly.
        moves.emplace_back(*pole.NajdiPrveVolneMiestoVHracomPlane(), kocky, -1);
        steps = 0;
        while (IsDalsiTah()) {
            // Tested before the count goes up, so a search that is cut off ends with steps one
            // above the limit.
            if (steps > BlockSet::MAX_POCET_KROKOV) {
                moves.clear();
                return false;
            }
            // A free cell is certain here: the move being tried is not laid, and a full board has
            // already returned.
            const Suradnice2D bod = *pole.NajdiPrveVolneMiestoVHracomPlane();
            ++steps;
            if (pole.isVolneMiestoPreKocku(bod, BlockOf(moves.back()), moves.back().PcKockyIndexUhla)) {
                pole.polozKockuNaVolneMiesto(bod, BlockOf(moves.back()), moves.back().PcKockyIndexUhla,
                                             static_cast<int>(moves.size()));
                // No free cell left means the board is solved. Otherwise the new move begins with
                // the shape after the one just laid, which varies the pieces.
                const auto next = pole.NajdiPrveVolneMiestoVHracomPlane();
                if (!next) return pole.IsVsetkyObsadene();
                moves.emplace_back(*next, kocky, moves.back().PcKockyIndexUhla.PCKocky);
            } else if (!DalsiTah(random)) {
                return false;
            }
        }
        moves.clear();
        return false;
    }
};

void ExpectSameBoard(const HraciePole& a, const HraciePole& b) {
    for (int r = 0; r < a.NumberRow(); ++r)
        for (int c = 0; c < a.NumberCol(); ++c) {
            EXPECT_EQ(a.Bunka(r, c).IsActiv, b.Bunka(r, c).IsActiv);
            EXPECT_EQ(a.Bunka(r, c).Hodnota, b.Bunka(r, c).Hodnota) << r << "," << c;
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

// Rows are filled from the bottom, so the island in the top row is reached late, after many ways
// to tile the block have been opened up.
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
    SeededRandomSource randomA(seed), randomB(seed);
    Tah::SeedGenerator(moveSeed);
    const bool fast = solver.RunAttempt(randomA);
    // The generator of Tah is static, and the solver's run has already drawn from it; without this
    // second seeding the literal search would start its moves at other angles.
    Tah::SeedGenerator(moveSeed);
    const bool slow = literal.Run(randomB);
    EXPECT_EQ(fast, slow) << "seed " << seed;
    if (fast != slow) return false;
    EXPECT_EQ(solver.StepCount(), literal.steps);
    const auto& moves = solver.GetTahyList().zoznamTahov;
    EXPECT_EQ(moves.size(), literal.moves.size());
    // Stops before the loop below could index past the shorter list.
    if (moves.size() != literal.moves.size()) return false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(moves[i].bod, literal.moves[i].bod);
        EXPECT_EQ(moves[i].PcKockyIndexUhla, literal.moves[i].PcKockyIndexUhla);
    }
    if (fast) ExpectSameBoard(solver.GetHraciePole(), literal.pole);
    return fast;
}

TEST(TilingSolver, MakesTheSameMovesAsTheLiteralSearch) {
    const std::vector<std::vector<std::string>> boards = {
        {"XX", "XX"}, {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, HEART, ISLAND, {"XXX.", "XXXX"}};
    int successes = 0;
    for (const auto& mask : boards) {
        // Both searches live across the seeds, so leftovers from an earlier attempt, such as the
        // shuffled order, are compared too.
        BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
        LiteralSearch literal(BoardFromMask(mask));
        for (std::uint32_t seed = 0; seed < 12; ++seed) {
            SCOPED_TRACE(mask.size());
            successes += ExpectSameAttempt(solver, literal, seed, seed + 100) ? 1 : 0;
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
    }
    // Guards against an empty proof: if no attempt succeeded, the finished boards would never have
    // been compared.
    EXPECT_GT(successes, 0);
}

// Boards wider than the solver's rows of bits take the cell-by-cell test;
// it must make the same moves too.
TEST(TilingSolver, WideBoardMakesTheSameMovesAsTheLiteralSearch) {
    const std::vector<std::string> mask = {std::string(60, 'X'), "X" + std::string(58, '.') + "X",
                                           std::string(60, 'X')};
    BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
    LiteralSearch literal(BoardFromMask(mask));
    for (std::uint32_t seed = 0; seed < 6; ++seed) ExpectSameAttempt(solver, literal, seed, seed + 200);
}

TEST(TilingSolver, TwoByTwoBoardIsOneSquareAtTheBottomLeft) {
    BlockSet solver(BoardFromMask({"XX", "XX"}), Blocks::SolverCatalogue());
    int successes = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SeededRandomSource random(seed);
        const bool solved = solver.RunAttempt(random);
        EXPECT_LE(solver.StepCount(), 54) << "each alternative of the first move at most once";
        const auto& moves = solver.GetTahyList().zoznamTahov;
        if (!solved) {
            // Only when the square is the very last alternative, which is never tested.
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ++successes;
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].PcKockyIndexUhla.IdKocky, BLOCK_0_K4);
        EXPECT_EQ(moves[0].PcKockyIndexUhla.IndexUhla, 0);
        EXPECT_EQ(moves[0].bod, Suradnice2D(0, 0));
    }
    // The square sits in the last of 18 positions in about one shuffle out of 18, so some 6 of 100
    // attempts should fail; 80 leaves ample room.
    EXPECT_GT(successes, 80);
}

// Pieces have four or five cells, and none of these boards has a cell count that such pieces can
// add up to; 7 and 11, for example, cannot be reached.
TEST(TilingSolver, UntileableBoardsAlwaysFailWithNoMoves) {
    const std::vector<std::vector<std::string>> boards = {
        {"XXXXXXX"}, {"XXX", "XXXX"}, {"X.XX", "XXXX"}, {"XXXXXXXXXXX"}};
    for (const auto& mask : boards) {
        BlockSet solver(BoardFromMask(mask), Blocks::SolverCatalogue());
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            SeededRandomSource random(seed);
            EXPECT_FALSE(solver.RunAttempt(random));
            EXPECT_TRUE(solver.GetTahyList().zoznamTahov.empty());
            EXPECT_FALSE(solver.GetHraciePole().IsVsetkyObsadene());
        }
    }
}

TEST(TilingSolver, StepLimitEndsAHopelessSearch) {
    BlockSet solver(BoardFromMask(ISLAND), Blocks::SolverCatalogue());
    SeededRandomSource random(7);
    EXPECT_FALSE(solver.RunAttempt(random));
    EXPECT_EQ(solver.StepCount(), BlockSet::MAX_POCET_KROKOV + 1);
    EXPECT_TRUE(solver.GetTahyList().zoznamTahov.empty());
}

TEST(TilingSolver, SolvedBoardIsNumberedByMoveAndAnchoredAtLowestLeftmostCell) {
    BlockSet solver(BoardFromMask(HEART), Blocks::SolverCatalogue());
    // One source runs through all attempts, so each attempt continues with new draws.
    SeededRandomSource random(3);
    int solved = 0;
    for (int attempt = 0; attempt < 200 && solved < 10; ++attempt) {
        if (!solver.RunAttempt(random)) continue;
        ++solved;
        const HraciePole& board = solver.GetHraciePole();
        const auto& moves = solver.GetTahyList().zoznamTahov;
        // The map is ordered, so its ends are the lowest and highest numbers. With as many keys as
        // moves, running from 1 to that count, no move number can be missing.
        std::map<int, std::vector<Suradnice2D>> cellsByMove;
        for (int r = 0; r < board.NumberRow(); ++r)
            for (int c = 0; c < board.NumberCol(); ++c)
                if (board.Bunka(r, c).IsActiv) cellsByMove[board.Bunka(r, c).Hodnota].push_back({r, c});
        ASSERT_EQ(cellsByMove.size(), moves.size());
        EXPECT_EQ(cellsByMove.begin()->first, 1);
        EXPECT_EQ(cellsByMove.rbegin()->first, static_cast<int>(moves.size()));
        for (std::size_t k = 0; k < moves.size(); ++k) {
            const auto& cells = cellsByMove[static_cast<int>(k + 1)];
            // Cells come out row by row, so the first one is the lowest, leftmost.
            EXPECT_EQ(cells.front(), moves[k].bod);
            const auto grids = Block::GridsOf(moves[k].PcKockyIndexUhla.IdKocky);
            EXPECT_EQ(static_cast<int>(cells.size()),
                      grids[static_cast<std::size_t>(moves[k].PcKockyIndexUhla.IndexUhla)]->FilledCount());
        }
        EXPECT_FALSE(solver.GetAktBod().has_value());
    }
    EXPECT_EQ(solved, 10);
}

TEST(TilingSolver, NewMoveStartsAfterThePreviousShapeAndWraps) {
    const Blocks blocks = Blocks::SolverCatalogue();
    struct Case {
        int previous;
        int expectedOrdinal;
    };
    // The first shape is (previous + 1) % 18, so both -1 and 17 lead to position 0.
    for (const Case c : {Case{-1, 0}, Case{4, 5}, Case{16, 17}, Case{17, 0}}) {
        for (std::uint32_t seed = 0; seed < 8; ++seed) {
            Tah::SeedGenerator(seed);
            const Tah tah({2, 3}, blocks, c.previous);
            EXPECT_EQ(tah.bod, Suradnice2D(2, 3));
            EXPECT_EQ(tah.PcKockyIndexUhla.PCKocky, c.expectedOrdinal);
            EXPECT_EQ(tah.PcKockyIndexUhla.IdKocky, blocks.ZoznamKociek[static_cast<std::size_t>(c.expectedOrdinal)].IndexVystupny);
            EXPECT_EQ(tah.indexPrvejKocky, c.expectedOrdinal);
            EXPECT_EQ(tah.indexUhlaPrvejKocky, tah.PcKockyIndexUhla.IndexUhla);
            EXPECT_LE(tah.PcKockyIndexUhla.IndexUhla, blocks.MaxIndexKocky(c.expectedOrdinal));
            if (blocks.MaxIndexKocky(c.expectedOrdinal) == 0) {
                EXPECT_EQ(tah.PcKockyIndexUhla.IndexUhla, 0);
            }
        }
    }
}

TEST(SolverBoard, PlacementTestRespectsEdgesHolesAndCoveredCells) {
    HraciePole board = BoardFromMask({"XXX.", "XXXX"});
    const Blocks blocks = Blocks::SolverCatalogue();
    // Indexing by shape id works because this catalogue has not been shuffled.
    const Block& jK4 = blocks.ZoznamKociek[BLOCK_J_K4];
    const Block& iK4 = blocks.ZoznamKociek[BLOCK_I_K4];
    EXPECT_TRUE(board.isVolneMiestoPreKocku({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}));
    EXPECT_FALSE(board.isVolneMiestoPreKocku({0, 1}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1})) << "right edge";
    EXPECT_FALSE(board.isVolneMiestoPreKocku({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 0})) << "top edge";
    EXPECT_FALSE(board.isVolneMiestoPreKocku({0, 1}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "left of the grid";
    // At angle 3 the anchor is the single bottom cell, and the bar of three lies one row up,
    // ending above it. From (0, 2) it covers (1, 0) to (1, 2); one column to the right it would
    // need the hole at (1, 3).
    EXPECT_TRUE(board.isVolneMiestoPreKocku({0, 2}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "..X/XXX reaching left";
    EXPECT_FALSE(board.isVolneMiestoPreKocku({0, 3}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "hole under the bar";
    EXPECT_FALSE(board.isVolneMiestoPreKocku({1, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1})) << "hole in the picture";
    board.polozKockuNaVolneMiesto({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}, 1);
    EXPECT_EQ(board.Bunka(0, 3).Hodnota, 1);
    EXPECT_FALSE(board.isVolneMiestoPreKocku({0, 2}, jK4, {BLOCK_J_K4, BLOCK_J_K4, 3})) << "covered";
    EXPECT_EQ(board.NajdiPrveVolneMiestoVHracomPlane(), Suradnice2D(1, 0));
    // Laying the same piece with value 0 takes it off again, so (0, 0) is once more the first free
    // cell.
    board.polozKockuNaVolneMiesto({0, 0}, iK4, {BLOCK_I_K4, BLOCK_I_K4, 1}, 0);
    EXPECT_EQ(board.NajdiPrveVolneMiestoVHracomPlane(), Suradnice2D(0, 0));
    EXPECT_FALSE(board.Bunka(1, 3).IsActiv);
    // Positions off the board read as inactive cells instead of failing.
    EXPECT_FALSE(board.Bunka(-1, 0).IsActiv);
    EXPECT_FALSE(board.Bunka(0, 4).IsActiv);
}

TEST(SolverBoard, RefusesMismatchedGrids) {
    // Six cells match neither 2 * 2 nor 0 * 6.
    const std::vector<int> cells(6, 1);
    EXPECT_THROW(HraciePole(2, 2, cells), std::invalid_argument);
    EXPECT_THROW(HraciePole(0, 6, cells), std::invalid_argument);
    EXPECT_TRUE(HraciePole(2, 3, std::vector<int>(6, 0)).IsVsetkyObsadene()) << "no cells: nothing to cover";
}

}  // namespace
}  // namespace tessera::generation
