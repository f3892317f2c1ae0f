/*
 * Checks the block shapes from several sides: how the grids turn, how many cells they fill, where
 * their first cell lies and how many orientations there are. The first tests read the shared grids
 * through Block::GridsOf, the middle ones build Block and Blocks objects on such grids, and the
 * last ones ask BlockShape for cell offsets and sizes. The angle index counts clockwise quarter
 * turns throughout, so the order of a shape's grids matters as much as their contents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "generation/Block.h"
#include "generation/BlockShape.h"
#include "generation/Blocks.h"

namespace tessera::generation {
namespace {

// Turns a grid one quarter turn clockwise on screen (row 0 at the bottom).
ShapeGrid TurnClockwise(const ShapeGrid& grid) {
    ShapeGrid turned;
    turned.rows = grid.cols;
    turned.cols = grid.rows;
    // Old columns are read from right to left, so the right column becomes the bottom row and the
    // old bottom row the left column. With a grid 2 wide and 4 high, turned cell (0, 0) comes from
    // old row 0, column 1.
    for (int r = 0; r < turned.rows; ++r)
        for (int c = 0; c < turned.cols; ++c)
            turned.cells[static_cast<std::size_t>(r * turned.cols + c)] = grid.At(c, grid.cols - 1 - r);
    return turned;
}

// The modulo closes the cycle at the number of stored grids: a single grid must turn into itself,
// and a pair must repeat after a half turn.
TEST(ShapeCatalogue, EveryOrientationTurnsIntoTheNextAndBackToTheFirst) {
    for (int id = 0; id < BLOCK_ID_COUNT; ++id) {
        auto grids = Block::GridsOf(id);
        ASSERT_FALSE(grids.empty()) << id;
        for (std::size_t k = 0; k < grids.size(); ++k)
            EXPECT_EQ(TurnClockwise(*grids[k]), *grids[(k + 1) % grids.size()]) << "shape " << id << " angle " << k;
    }
}

TEST(ShapeCatalogue, GridsAreTightWithTheRightCellCount) {
    for (int id = 0; id < BLOCK_ID_COUNT; ++id) {
        const int expectedCells = id <= BLOCK_Z_K4 ? 4 : 5;
        for (const ShapeGrid* grid : Block::GridsOf(id)) {
            EXPECT_EQ(grid->FilledCount(), expectedCells) << id;
            // A filled cell on each of the four edges means rows and cols are the shape's true
            // extent, with no empty margin to distort its size.
            bool rowZeroFilled = false, topFilled = false, leftFilled = false, rightFilled = false;
            for (int c = 0; c < grid->cols; ++c) {
                rowZeroFilled |= grid->At(0, c) != 0;
                topFilled |= grid->At(grid->rows - 1, c) != 0;
            }
            for (int r = 0; r < grid->rows; ++r) {
                leftFilled |= grid->At(r, 0) != 0;
                rightFilled |= grid->At(r, grid->cols - 1) != 0;
            }
            EXPECT_TRUE(rowZeroFilled && topFilled && leftFilled && rightFilled) << id;
        }
    }
}

// The first filled index of every orientation, as tabled for the game.
TEST(ShapeCatalogue, LeftmostColumnMatchesTheTable) {
    const std::vector<std::vector<int>> expected = {
        {0},          {1, 1, 0, 0}, {0, 0},       {0, 0, 1, 0}, {0, 0, 0, 2}, {0, 1}, {1, 0},
        {0, 0, 1, 0}, {0, 0},       {1},          {0, 0, 0, 0}, {0, 0, 2, 0}, {1, 0, 2, 0},
        {0, 2},       {1, 0},       {0, 0, 1, 0}, {0, 0, 0, 3}, {0, 1, 0, 0}, {1, 2, 0, 0},
    };
    for (int id = 0; id < BLOCK_ID_COUNT; ++id) {
        auto grids = Block::GridsOf(id);
        const Block block = grids.size() == 1   ? Block(id, *grids[0])
                            : grids.size() == 2 ? Block(id, *grids[0], *grids[1])
                                                : Block(id, *grids[0], *grids[1], *grids[2], *grids[3]);
        std::vector<int> actual;
        for (int k = 0; k < static_cast<int>(grids.size()); ++k) actual.push_back(block.LeftmostColumn(k));
        EXPECT_EQ(actual, expected[static_cast<std::size_t>(id)]) << "shape " << id;
        // The angle is not wrapped here, so the first value past either end throws.
        // BlockShape::FromCatalogue differs: it takes angle 2 of BLOCK_S_K4 as orientation 0.
        EXPECT_THROW(block.LeftmostColumn(static_cast<int>(grids.size())), std::out_of_range);
        EXPECT_THROW(block.LeftmostColumn(-1), std::out_of_range);
    }
}

TEST(ShapeCatalogue, SolverCatalogueHasEighteenShapesAndFiftyFourOrientations) {
    const Blocks blocks = Blocks::SolverCatalogue();
    ASSERT_EQ(blocks.Count(), 18);
    int orientations = 0;
    for (int i = 0; i < blocks.Count(); ++i) {
        const Block& block = blocks.Catalogue[static_cast<std::size_t>(i)];
        EXPECT_NE(block.OutwardId, BLOCK_W_K5);
        EXPECT_EQ(block.OutwardId, block.SortKey);
        // BLOCK_W_K5 is left out, so from its place onwards the list index is one less than the
        // id.
        EXPECT_EQ(block.OutwardId, i < BLOCK_W_K5 ? i : i + 1) << "list keeps BlockId order";
        const int expectedMax = (block.OutwardId == BLOCK_0_K4 || block.OutwardId == BLOCK_X_K5) ? 0
                                : std::set<int>{BLOCK_I_K4, BLOCK_S_K4, BLOCK_Z_K4, BLOCK_I_K5, BLOCK_S_K5, BLOCK_Z_K5}
                                          .contains(block.OutwardId)
                                    ? 1
                                    : 3;
        // LastAngle is an index, hence the + 1 below. Two shapes have one orientation, six have
        // two and ten have four: 2 + 12 + 40 = 54.
        EXPECT_EQ(blocks.LastAngle(i), expectedMax) << block.OutwardId;
        orientations += blocks.LastAngle(i) + 1;
        // The catalogue shares the static grids instead of copying them.
        auto grids = Block::GridsOf(block.OutwardId);
        // The elements are pointers, so this compares addresses; equal copies of the grids would
        // fail.
        EXPECT_TRUE(std::equal(block.gridsByAngle.begin(), block.gridsByAngle.end(), grids.begin(), grids.end()));
    }
    EXPECT_EQ(orientations, 54);
}

TEST(ShapeCatalogue, ExplicitOutputIndexIsKeptApartFromTheSortKey) {
    Blocks blocks;
    blocks.Catalogue = {Block(BLOCK_T_K5, 2, Block::K5_18_0), Block(BLOCK_0_K4, 1, Block::O_Tetromino),
                           Block(BLOCK_X_K5, 1, Block::K5_9_0)};
    blocks.SortBySortKey();
    EXPECT_EQ(blocks.Catalogue[0].OutwardId, BLOCK_0_K4);
    EXPECT_EQ(blocks.Catalogue[1].OutwardId, BLOCK_X_K5) << "stable for equal keys";
    EXPECT_EQ(blocks.Catalogue[2].OutwardId, BLOCK_T_K5);
}

TEST(BlockShape, HintOffsetsStartAtTheAnchorCell) {
    struct Case {
        int id;
        int angle;
        std::vector<CellOffset> points;
    };
    // The anchor is the first filled cell of the bottom row, so x can be negative. For BLOCK_J_K5
    // at angle 3 it lies in column 3, and columns 0 to 3 of the row above become -3 to 0. An id or
    // angle out of range gives an empty list, not an exception.
    const std::vector<Case> cases = {
        {BLOCK_0_K4, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {BLOCK_J_K5, 3, {{0, 0}, {-3, 1}, {-2, 1}, {-1, 1}, {0, 1}}},
        {BLOCK_T_K4, 0, {{0, 0}, {-1, 1}, {0, 1}, {1, 1}}},
        {BLOCK_S_K4, 2, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},   // a half turn repeats orientation 0
        {BLOCK_I_K4, 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},   // and three quarter turns orientation 1
        {BLOCK_W_K5, 2, {{0, 0}, {-1, 1}, {0, 1}, {-2, 2}, {-1, 2}}},
        {BLOCK_ID_COUNT, 0, {}},
        {BLOCK_0_K4, -1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockShape::FromCatalogue(c.id, c.angle).points, c.points) << c.id;
}

TEST(BlockShape, SizeInCellsSwapsOnOddQuarterTurns) {
    EXPECT_EQ(BlockShape::SizeInCells(BLOCK_L_K5, 0), (CellOffset{2, 4}));
    EXPECT_EQ(BlockShape::SizeInCells(BLOCK_L_K5, 1), (CellOffset{4, 2}));
    EXPECT_EQ(BlockShape::SizeInCells(BLOCK_I_K5, 3), (CellOffset{5, 1}));
    EXPECT_EQ(BlockShape::SizeInCells(-1, 0), (CellOffset{0, 0}));
}

}  // namespace
}  // namespace tessera::generation
