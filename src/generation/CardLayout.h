#pragma once

#include <optional>
#include <vector>

#include "generation/RandomSource.h"

namespace tessera::generation {

// Layout of the pieces on the table. Everything is integer pixels (100 per
// world unit), x to the right and y up; a rectangle is its lower-left corner
// and its extent.

struct Point2D {
    int X = 0;
    int Y = 0;

    friend bool operator==(const Point2D&, const Point2D&) = default;
};

// A card: the bounding box of one piece.
struct Card {
    int Id = 0;         // the piece's position in the solution
    int BlockKind = 0;    // what the card stands for (the BlockId)
    int Angle = 0;  // carried for the caller, not used by the layout
    int SizeX = 0;    // current size, shrunk while an area is divided
    int SizeY = 0;
    int Copies = 1;  // copies to place
    int GivenSizeX = 0;  // size as given, used for the final placement
    int GivenSizeY = 0;

    Card(int id, int blockKind, int angle, int x, int y, int copies)
        : Id(id), BlockKind(blockKind), Angle(angle), SizeX(x), SizeY(y), Copies(copies),
          GivenSizeX(x), GivenSizeY(y) {}
};

// An area: an input place of the board, or an output cell holding one card.
struct Area {
    Point2D Corner;
    int LengthX = 0;
    int LengthY = 0;
    std::optional<Card> card;

    Area(Point2D corner, int lengthX, int lengthY) : Corner(corner), LengthX(lengthX), LengthY(lengthY) {}
    Area(Point2D corner, int lengthX, int lengthY, const Card& card)
        : Corner(corner), LengthX(lengthX), LengthY(lengthY), card(card) {}
};

// A placement: the centre of a card.
struct CardPlacement {
    Point2D position;
    Card card;
};

// One cell of the grid an area is divided into.
struct GridItem {
    int row = 0;
    int column = 0;
    int areaCount = 1;          // 2 once it has absorbed a neighbour
    bool active = true;   // false once a neighbour absorbed it
    Area area;
};

// Deals the cards to the input areas roughly in proportion to their sizes,
// divides every area into one cell per card (strips, or a grid with some
// cells joined in pairs) and puts each card at a random point of its cell.
// Every card is placed exactly once, whatever the areas look like.
class CardLayout {
public:
    CardLayout(std::vector<Area> areas, std::vector<Card> cards, RandomSource& random);

    // Runs the whole layout again with new random draws.
    void Generate();

    const std::vector<CardPlacement>& Placements() const { return placements; }
    const std::vector<Area>& OutputAreas() const { return outputAreas; }
    const std::vector<std::vector<Card>>& CardsPerArea() const { return cardsPerArea; }
    int XMax() const { return xMax; }
    int YMax() const { return yMax; }

private:
    enum class Direction { Up, Down, Right, Left };

    void DealCards();
    void DivideArea(int index);
    void PlaceCards();

    void ShrinkCards(int index);
    void ScaleCards(double pomer, int index);
    void SizeFactors(int index, int& kx, int& ky) const;
    void ArrangeGrid(int rows, int cols, int t);
    bool CanJoin(int r, int c, Direction direction) const;
    int PossibleJoins(int r, int c) const;
    bool AnyJoinLeft() const;
    void Join(int r, int c, Direction direction);
    void EmitGridAreas(const Area& area, std::vector<Card>& placing);

    GridItem& GridAt(int r, int c) { return grid[static_cast<std::size_t>(r * gridCols + c)]; }
    const GridItem& GridAt(int r, int c) const {
        return grid[static_cast<std::size_t>(r * gridCols + c)];
    }

    RandomSource& random;
    std::vector<Area> inputAreas;
    std::vector<Card> cards;
    std::vector<std::vector<Card>> cardsPerArea;
    std::vector<Area> outputAreas;
    std::vector<CardPlacement> placements;
    std::vector<GridItem> grid;  // rows x cols of the area being divided
    int gridRows = 0;
    int gridCols = 0;
    int xMax = 0;
    int yMax = 0;
};

}  // namespace tessera::generation
