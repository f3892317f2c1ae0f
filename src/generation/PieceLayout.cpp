/*
 * Turns a tiling into pieces lying on the table. Lay makes cards and areas in pixels, has
 * CardLayout place the cards, picks each piece's angle and passes the cells to PieceSettling,
 * which moves pieces that overlap something. The other methods are the conversions this needs,
 * from cells and world units to pixels. No state is kept between calls, but the caller's
 * RandomSource advances, so the order of its draws is part of the outcome.
 */
#include "generation/PieceLayout.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "generation/BlockShape.h"

namespace tessera::generation {

namespace {

constexpr float PIXELS_PER_UNIT = 100.0F;
constexpr int CELL = PieceSettling::CELL;

}  // namespace

std::vector<Card> PieceLayout::CardsOf(const std::vector<Kind>& tiling) {
    std::vector<Card> cards;
    cards.reserve(tiling.size());
    for (std::size_t i = 0; i < tiling.size(); ++i) {
        // The grid of angle 0, swapped for odd quarter turns: the same for every orientation.
        const CellOffset size = BlockShape::SizeInCells(tiling[i].blockId, 0);
        int w = size.x * CELL, h = size.y * CELL;
        if (tiling[i].angleIndex % 2 != 0) std::swap(w, h);
        // The id is the piece's index in the tiling; Lay copies it to solutionIndex, so a
        // placement leads back to its piece whatever order the placements come in.
        cards.emplace_back(static_cast<int>(i), tiling[i].blockId, tiling[i].angleIndex, w, h, 1);
    }
    return cards;
}

// Extents are half sizes: centre 1.5 with extent 1 gives an area starting at 50 pixels and 200
// wide.
std::vector<Area> PieceLayout::AreasOf(const std::vector<PlaceDefinition>& places) {
    std::vector<Area> areas;
    areas.reserve(places.size());
    for (const PlaceDefinition& place : places)
        areas.emplace_back(Point2D{static_cast<int>((place.center.x - place.extents.x) * PIXELS_PER_UNIT),
                                 static_cast<int>((place.center.y - place.extents.y) * PIXELS_PER_UNIT)},
                           static_cast<int>(2 * place.extents.x * PIXELS_PER_UNIT),
                           static_cast<int>(2 * place.extents.y * PIXELS_PER_UNIT));
    return areas;
}

std::vector<Point2D> PieceLayout::CellOffsets(int blockId, int angleIndex) {
    const BlockShape shape = BlockShape::FromCatalogue(blockId, 0);
    const CellOffset size = BlockShape::SizeInCells(blockId, 0);
    int minX = 0;
    // Columns are counted from the leftmost cell, which may lie left of 0; rows are taken to start
    // at 0.
    for (const CellOffset& p : shape.points) minX = std::min(minX, p.x);
    std::vector<Point2D> cells;
    cells.reserve(shape.points.size());
    for (const CellOffset& p : shape.points) {
        // Half cells from the box's centre, so that every centre is whole.
        Point2D half{2 * (p.x - minX) - (size.x - 1), 2 * p.y - (size.y - 1)};
        for (int k = 0; k < ((angleIndex % 4) + 4) % 4; ++k) half = {half.Y, -half.X};  // a quarter turn clockwise
        // In a box 3 cells wide the half offsets -2, 0 and 2 become -80, 0 and 80 pixels; in one 2
        // wide, -1 and 1 become -40 and 40.
        cells.push_back({half.X * CELL / 2, half.Y * CELL / 2});
    }
    return cells;
}

std::vector<PixelRect> PieceLayout::BoardRects(const BoardCells& board) {
    std::vector<PixelRect> rects;
    // Cell (x, y) has its centre at 0.8 x - 0.4 (width - 1) units across.
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x)
            if (board.Has(x, y)) {
                // For a board 10 wide, cell 0 starts at -400 and cell 9 ends at 400.
                const int left = CELL * x - CELL / 2 * board.width;
                const int bottom = CELL * y - CELL / 2 * board.height;
                rects.push_back({left, bottom, left + CELL, bottom + CELL});
            }
    return rects;
}

PieceLayout::Result PieceLayout::Lay(const BoardCells& board, const std::vector<PlaceDefinition>& places,
                                     const std::vector<Kind>& tiling, bool rotatable, const PlayTable& table,
                                     RandomSource& random) {
    CardLayout layout(AreasOf(places), CardsOf(tiling), random);
    layout.Generate();
    Result result;
    std::vector<PieceSettling::Piece> settling;
    for (const CardPlacement& placement : layout.Placements()) {
        // The card was sized for the tiling's angle, so a piece turned here may reach past its
        // card; settling works on the turned cells.
        const int angle = AngleOnTable(placement.card.Angle, rotatable, random);
        Laid laid{placement.card.Id, placement.card.BlockKind, angle, placement.position, placement.position,
                  CellOffsets(placement.card.BlockKind, angle)};
        // The cells are copied here before laid is moved from on the next line; both lists grow
        // together and share their indices.
        settling.push_back({laid.centre, laid.cells});
        result.pieces.push_back(std::move(laid));
    }
    const auto start = std::chrono::steady_clock::now();
    result.settling = PieceSettling::Settle(settling, BoardRects(board), table);
    result.settlingSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Settling changes centres but not the order of the pieces, so index i is still the same
    // piece; laidOut keeps the spot from before.
    for (std::size_t i = 0; i < settling.size(); ++i) result.pieces[i].centre = settling[i].centre;
    return result;
}

}  // namespace tessera::generation
