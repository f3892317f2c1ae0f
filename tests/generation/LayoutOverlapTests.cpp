#include <gtest/gtest.h>

#include "generation/BoardChecker.h"
#include "generation/LayoutOverlap.h"
#include "generation/BlockId.h"

namespace tessera::generation {
namespace {

using generation::BoardTemplate;
using generation::PlaceDefinition;
using generation::StoredSolution;

// A 4 x 2 board (3.2 x 1.6 units around the origin) tiled by two squares.
BoardTemplate TwoSquareBoard(std::vector<PlaceDefinition> places) {
    BoardTemplate board;
    board.width = 4;
    board.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) board.slotDefs.push_back({y * 4 + x, x, y});
    board.places = std::move(places);
    board.picture = {"Test", "plain", "Red", {}};
    return board;
}

const StoredSolution TWO_SQUARES = {{0, 0, generation::BLOCK_0_K4, 0}, {0, 2, generation::BLOCK_0_K4, 0}};
// Two long bars side by side on the same board, each 3.2 units long when laid flat.
const StoredSolution TWO_BARS = {{0, 0, generation::BLOCK_I_K4, 1}, {1, 0, generation::BLOCK_I_K4, 1}};

TEST(LayoutOverlap, RoomyPlacesKeepEveryPieceApartOnTheTable) {
    // Far left of the board, 4 x 9 units: room for many squares side by side.
    const BoardTemplate board = TwoSquareBoard({{{-6.0F, 0.0F}, {2.0F, 4.5F}}});
    generation::SeededRandomSource random(3);
    const LayoutCounts counts = LayoutOverlap::Measure(board, board.places, {TWO_SQUARES}, 200, random);
    EXPECT_EQ(counts.pieces, 400);
    EXPECT_EQ(counts.overPieces, 0);
    EXPECT_EQ(counts.overBoard, 0);
    EXPECT_EQ(counts.offTable, 0);
    EXPECT_TRUE(BoardChecker::CheckLayout(board, {TWO_SQUARES}, "Board_T").empty());
}

TEST(LayoutOverlap, ACrampedPlaceLetsItsPiecesOverlap) {
    // 1.6 x 1.6 units: the two squares are shrunk to share it, then laid out
    // at full size from their cells' corners.
    const BoardTemplate board = TwoSquareBoard({{{-6.0F, 0.0F}, {0.8F, 0.8F}}});
    generation::SeededRandomSource random(3);
    const LayoutCounts counts = LayoutOverlap::Measure(board, board.places, {TWO_SQUARES}, 50, random);
    EXPECT_EQ(counts.overPieces, counts.pieces);
    EXPECT_EQ(counts.overBoard, 0);
    EXPECT_EQ(counts.offTable, 0);

    const auto problems = BoardChecker::CheckLayout(board, {TWO_SQUARES}, "Board_T");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Board_T: places keep the pieces apart: 100.0 % of the pieces overlap another, at most 2.0 %");
}

TEST(LayoutOverlap, APieceLongerThanItsPlaceBesideTheBoardReachesOverTheBoard) {
    // As many places as pieces: the first bar goes to the square place just
    // left of the board and sticks out to the right over it; the second lies
    // in the roomy place on the right.
    const BoardTemplate board = TwoSquareBoard({{{-2.4F, 0.0F}, {0.8F, 0.8F}}, {{6.0F, 0.0F}, {2.0F, 2.0F}}});
    generation::SeededRandomSource random(3);
    const LayoutCounts counts = LayoutOverlap::Measure(board, board.places, {TWO_BARS}, 50, random);
    EXPECT_EQ(counts.overBoard, 50);
    EXPECT_EQ(counts.overPieces, 0);

    const auto problems = BoardChecker::CheckLayout(board, {TWO_BARS}, "Board_T");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Board_T: places keep the pieces off the board: 50.0 % of the pieces overlap the board, at most 1.0 %");
}

TEST(LayoutOverlap, APieceThatClampingWouldMoveIsCounted) {
    // A place reaching past the right padding: a square laid out in its right
    // half sticks out of the table.
    const BoardTemplate board = TwoSquareBoard({{{8.4F, 0.0F}, {1.2F, 2.0F}}});
    generation::SeededRandomSource random(5);
    const LayoutCounts counts = LayoutOverlap::Measure(board, board.places, {TWO_SQUARES}, 100, random);
    EXPECT_GT(counts.offTable, 0);
    EXPECT_LT(counts.offTable, counts.pieces);
    const auto problems = BoardChecker::CheckLayout(board, {TWO_SQUARES}, "Board_T");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("places keep the pieces on the table"), std::string::npos);
}

}  // namespace
}  // namespace tessera::generation
