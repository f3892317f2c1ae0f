#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "generation/BlockId.h"
#include "generation/BlockShape.h"
#include "generation/PieceLayout.h"
#include "generation/PieceSettling.h"

namespace tessera::generation {
namespace {

using Piece = PieceSettling::Piece;

const PlayTable TABLE = PlayTable::ForView(PlayTable::DESIGN_HALF_WIDTH, PlayTable::DESIGN_HALF_HEIGHT);

Piece At(int blockId, int angleIndex, int x, int y) { return {{x, y}, PieceLayout::CellOffsets(blockId, angleIndex)}; }

// A board of width x height cells around the view's centre.
std::vector<PixelRect> Board(int width, int height) {
    BoardCells cells(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cells.Set(x, y);
    return PieceLayout::BoardRects(cells);
}

std::vector<PixelRect> CellsOf(const Piece& p) {
    std::vector<PixelRect> rects;
    for (const Point2D& c : p.cells) rects.push_back(PieceSettling::CellRect(p.centre, c));
    return rects;
}

// The room between two sets of squares (negative when they overlap).
int Room(const std::vector<PixelRect>& a, const std::vector<PixelRect>& b) {
    int room = 1 << 30;
    for (const PixelRect& x : a)
        for (const PixelRect& y : b)
            room = std::min(room, std::max(std::max(x.left - y.right, y.left - x.right),
                                           std::max(x.bottom - y.top, y.bottom - x.top)));
    return room;
}

// What every settled table keeps: each piece on the table and out of the
// display's corners, and the gap from the board and from every other piece.
void ExpectApart(const std::vector<Piece>& pieces, const std::vector<PixelRect>& board, const PlayTable& table,
                 int gap = PieceSettling::GAP) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::vector<PixelRect> mine = CellsOf(pieces[i]);
        for (const PixelRect& r : mine) EXPECT_TRUE(table.cells.Holds(r)) << "piece " << i << " leaves the table";
        EXPECT_GE(Room(mine, table.panels), 0) << "piece " << i << " lies under a display control";
        for (const PixelRect& corner : table.centreCorners)
            EXPECT_FALSE(corner.HoldsPoint(pieces[i].centre.X, pieces[i].centre.Y)) << "piece " << i << " in a corner";
        if (!board.empty()) {
            EXPECT_GE(Room(mine, board), gap) << "piece " << i << " by the board";
        }
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_GE(Room(mine, CellsOf(pieces[j])), gap) << "pieces " << i << " and " << j;
    }
}

double Distance(Point2D a, Point2D b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TEST(PieceSettling, MovesOnlyThePiecesThatLieOverSomethingAndAsLittleAsTheyMust) {
    struct Case {
        std::string name;
        std::vector<Piece> pieces;
        std::vector<PixelRect> board;
        std::vector<bool> moves;  // per piece
        double maxMove;           // pixels, the farthest a moved piece may go
    };
    // A 4 x 4 board in the middle; an L and a J whose boxes overlap while
    // their cells interlock a gap apart.
    const std::vector<Case> cases = {
        {"a piece lying free stays where it was laid", {At(BLOCK_0_K4, 0, -600, 0)}, Board(4, 4), {false}, 0},
        {"of two pieces on one spot the first stays and the second goes just beside it",
         {At(BLOCK_0_K4, 0, -600, 0), At(BLOCK_0_K4, 0, -600, 0)}, Board(4, 4), {false, true}, 180},
        {"pieces whose boxes overlap but whose cells lie apart both stay",
         {At(BLOCK_L_K4, 0, -600, 0), At(BLOCK_L_K4, 2, -600 + 90, 0 + 10)}, Board(4, 4), {false, false}, 0},
        {"a piece over the board moves off it and keeps the gap", {At(BLOCK_0_K4, 0, -120, 0)}, Board(4, 4), {true}, 260},
        {"a piece reaching past the table's right edge comes back inside", {At(BLOCK_0_K4, 0, 850, 0)}, {}, {true}, 80},
        {"a piece with its centre in the corner the coins keep moves out", {At(BLOCK_0_K4, 0, 670, 345)}, {}, {true}, 100},
        {"a piece under the pause button moves out", {At(BLOCK_0_K4, 0, -780, 400)}, {}, {true}, 200},
        {"a bar under the time of a timed board moves down", {At(BLOCK_I_K4, 1, 0, 440)}, {}, {true}, 120},
        {"three bars stacked on one spot are spread out, the first staying",
         {At(BLOCK_I_K4, 1, 0, -400), At(BLOCK_I_K4, 1, 0, -400), At(BLOCK_I_K4, 1, 0, -400)}, Board(4, 4),
         {false, true, true}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Piece> pieces = c.pieces;
        const PieceSettling::Result result = PieceSettling::Settle(pieces, c.board, TABLE);
        EXPECT_EQ(result.unsettled, 0);
        EXPECT_EQ(result.gapless, 0);
        ExpectApart(pieces, c.board, TABLE);
        int moved = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool hasMoved = !(pieces[i].centre == c.pieces[i].centre);
            EXPECT_EQ(hasMoved, c.moves[i]) << "piece " << i;
            EXPECT_LE(Distance(pieces[i].centre, c.pieces[i].centre), c.maxMove) << "piece " << i;
            moved += hasMoved ? 1 : 0;
        }
        EXPECT_EQ(result.moved, moved);
    }
}

TEST(PieceSettling, OnATableWithoutRoomTheLeftoverPiecesStayAndAreCounted) {
    // Room for two squares side by side, three squares asked for.
    PlayTable small;
    small.cells = {-170, -80, 170, 80};
    std::vector<Piece> pieces = {At(BLOCK_0_K4, 0, 0, 0), At(BLOCK_0_K4, 0, 0, 0), At(BLOCK_0_K4, 0, 0, 0)};
    const std::vector<Piece> laid = pieces;
    const PieceSettling::Result result = PieceSettling::Settle(pieces, {}, small);
    EXPECT_EQ(result.unsettled, 1);
    int stayed = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) stayed += pieces[i].centre == laid[i].centre ? 1 : 0;
    EXPECT_GE(stayed, 1);
    // The two that found room lie apart on the table.
    std::vector<Piece> settled;
    for (const Piece& p : pieces)
        if (small.cells.Holds(CellsOf(p).front()) && std::none_of(settled.begin(), settled.end(), [&](const Piece& o) {
                return Room(CellsOf(o), CellsOf(p)) < 0;
            }))
            settled.push_back(p);
    EXPECT_EQ(settled.size(), 2u);
}

TEST(PieceLayout, CellsTurnClockwiseAboutTheBoxCentreAndKeepTheBox) {
    for (int id = 0; id < BLOCK_ID_COUNT; ++id)
        for (int angle = 0; angle < 4; ++angle) {
            SCOPED_TRACE("shape " + std::to_string(id) + " angle " + std::to_string(angle));
            const std::vector<Point2D> cells = PieceLayout::CellOffsets(id, angle);
            const std::vector<Point2D> turnedBack = PieceLayout::CellOffsets(id, (angle + 3) % 4);
            ASSERT_EQ(cells.size(), turnedBack.size());
            // One more quarter turn clockwise takes (x, y) to (y, -x), cell by cell.
            for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i], (Point2D{turnedBack[i].Y, -turnedBack[i].X}));
            // The cells fill a box centred on the piece, of the card's size.
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            for (const Point2D& c : cells) {
                minX = std::min(minX, c.X), maxX = std::max(maxX, c.X);
                minY = std::min(minY, c.Y), maxY = std::max(maxY, c.Y);
            }
            EXPECT_EQ(minX, -maxX);
            EXPECT_EQ(minY, -maxY);
            const Card card = PieceLayout::CardsOf({{id, angle}}).front();
            EXPECT_EQ(maxX - minX + PieceSettling::CELL, card.SizeX);
            EXPECT_EQ(maxY - minY + PieceSettling::CELL, card.SizeY);
        }
}

TEST(PieceLayout, ALevelStartOfTheLargestBoardsLeavesEveryPieceApartInBothKindsOfMode) {
    // Crowded tables: most of the free table is needed, and the table angles
    // of the rotatable modes change every piece's box.
    const BoardCells board = [] {
        BoardCells cells(11, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 11; ++x)
                if (!(y == 7 && (x == 2 || x == 8))) cells.Set(x, y);
        return cells;
    }();
    const std::vector<PlaceDefinition> places = {{{-6.9F, 0.0F}, {1.9F, 4.5F}}, {{6.9F, 0.0F}, {1.9F, 4.0F}},
                                                 {{0.0F, 4.1F}, {4.4F, 0.8F}}, {{0.0F, -4.3F}, {4.4F, 0.9F}}};
    // Eighteen pieces of 86 cells: sixteen pentominoes and two squares.
    std::vector<PieceLayout::Kind> tiling;
    for (int i = 0; i < 16; ++i) tiling.push_back({BLOCK_6_K5 + i % 12, i % 4});
    tiling.push_back({BLOCK_0_K4, 0});
    tiling.push_back({BLOCK_0_K4, 0});
    for (const bool rotatable : {false, true}) {
        SeededRandomSource random(rotatable ? 11 : 12);
        for (int level = 0; level < 40; ++level) {
            const PieceLayout::Result laid = PieceLayout::Lay(board, places, tiling, rotatable, TABLE, random);
            ASSERT_EQ(laid.pieces.size(), tiling.size());
            ASSERT_EQ(laid.settling.unsettled, 0) << "level " << level;
            std::vector<Piece> pieces;
            for (const PieceLayout::Laid& p : laid.pieces) {
                pieces.push_back({p.centre, p.cells});
                EXPECT_EQ(p.cells, PieceLayout::CellOffsets(p.blockId, p.angleIndex));
                if (!rotatable) {
                    EXPECT_EQ(p.angleIndex, tiling[static_cast<std::size_t>(p.solutionIndex)].angleIndex);
                }
            }
            // Touching, when the table is too crowded for the gap, but never over anything.
            ExpectApart(pieces, PieceLayout::BoardRects(board), TABLE, laid.settling.gapless == 0 ? PieceSettling::GAP : 0);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace tessera::generation
