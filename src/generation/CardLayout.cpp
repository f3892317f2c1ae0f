/*
 * Lays cards at random spots inside given rectangles, trying to give each card a cell of its own.
 * Generate runs the steps in order: DealCards shares the cards among the areas, DivideArea cuts an
 * area into cells and pairs them with its cards, and PlaceCards picks a position in each cell. The
 * steps hand on their work through cardsPerArea and outputAreas, while grid is working space
 * refilled for each area that needs one. Shrunken card sizes serve only to work out how many cells
 * to cut; positions use the given sizes. The steps draw from one random source, so adding or
 * moving a draw changes the layouts that follow.
 */
#include "generation/CardLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessera::generation {

namespace {

// The share of its size a card loses per step; with the cut to whole pixels, 50 becomes 48 and
// then 46.
constexpr double SHRINK_STEP = 0.03;

// Each position swaps with itself or a later one. This relies on Range(i, m) not returning m,
// which would be past the end.
template <typename T>
void ShuffleInPlace(std::vector<T>& list, RandomSource& random) {
    const int m = static_cast<int>(list.size());
    for (int i = 0; i + 1 < m; ++i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(random.Range(i, m))]);
}

}  // namespace

CardLayout::CardLayout(std::vector<Area> areas, std::vector<Card> cards, RandomSource& random)
    : random(random), inputAreas(std::move(areas)), cards(std::move(cards)) {
    // Finds the farthest right and upper edges over the areas, which PlaceCards uses as limits. It
    // reads inputAreas because the parameter has been moved from.
    for (const Area& area : inputAreas) {
        xMax = std::max(xMax, area.Corner.X + area.LengthX);
        yMax = std::max(yMax, area.Corner.Y + area.LengthY);
    }
}

// Can be called again: the old results are cleared, and shrinking works on the dealt copies, so
// the input cards keep their sizes. With no areas or no cards it leaves empty results, which also
// spares DealCards a modulo by zero.
void CardLayout::Generate() {
    cardsPerArea.assign(inputAreas.size(), {});
    outputAreas.clear();
    placements.clear();
    if (inputAreas.empty() || cards.empty()) return;
    DealCards();
    for (int i = 0; i < static_cast<int>(inputAreas.size()); ++i) DivideArea(i);
    PlaceCards();
}

// Gives each area a number of cards near its share of the total surface, then deals them in a
// cycle from a random start.
void CardLayout::DealCards() {
    const int cardCount = static_cast<int>(cards.size());
    int n = 0;
    // Starts at 1 so that the divisions by the largest size cannot hit zero.
    int largestX = 1;
    int largestY = 1;
    for (const Card& card : cards) {
        n += card.Copies;
        largestX = std::max(largestX, card.SizeX);
        largestY = std::max(largestY, card.SizeY);
    }
    const int areaCount = static_cast<int>(inputAreas.size());
    // One area for each card: card i goes to area i, with no random draw.
    if (areaCount == n && n == cardCount) {
        for (int i = 0; i < areaCount; ++i) cardsPerArea[static_cast<std::size_t>(i)].push_back(cards[static_cast<std::size_t>(i)]);
        return;
    }

    long long totalArea = 0;
    for (const Area& area : inputAreas) totalArea += static_cast<long long>(area.LengthX) * area.LengthY;

    struct Bounds {
        int lo;
        int hi;
    };
    std::vector<Bounds> bounds;
    for (const Area& area : inputAreas) {
        const double share = totalArea > 0 ? static_cast<double>(static_cast<long long>(area.LengthX) * area.LengthY) /
                                                 static_cast<double>(totalArea)
                                           : 0.0;
        // A rough count of how many of the largest cards the area holds.
        const int capacity = ((area.LengthX / largestX) * area.LengthY) / largestY;
        const int p = static_cast<int>(share * n);
        // The count may stray from the share p by a tenth of v, where v is the room left over, but
        // at most p. With p = 20, a capacity of 50 gives 18 to 22, while a capacity of 25 leaves v
        // = 5 and exactly 20.
        int v = p < capacity ? capacity - p : p;
        v = std::min(v, p);
        int lo = p - v / 10;
        int hi = p + v / 10;
        if (hi < lo) std::swap(lo, hi);
        bounds.push_back({lo, hi});
    }

    const int startArea = random.Range(0, 1000) % areaCount;
    int card = random.Range(0, n - 1);
    int dealt = 0;
    for (int visit = 0; visit < areaCount; ++visit) {
        const int area = (startArea + visit) % areaCount;
        const Bounds& b = bounds[static_cast<std::size_t>(area)];
        // The area visited last takes what remains, so the counts add up to n. The random start
        // area varies which one that is.
        int count = visit + 1 < areaCount ? random.Range(b.lo, b.hi) : n - dealt;
        // Capped so no card is handed out twice when the draws for uneven
        // areas add up to more than there are cards.
        count = std::clamp(count, 0, n - dealt);
        for (int i = 0; i < count; ++i) {
            // The counter runs over n copies and is folded onto the list of cards: three cards
            // with two copies each give indices 0, 1, 2, 0, 1, 2.
            Card copy = cards[static_cast<std::size_t>(card % cardCount)];
            copy.Copies = 1;
            cardsPerArea[static_cast<std::size_t>(area)].push_back(copy);
            card = (card + 1) % n;
        }
        dealt += count;
    }
}

// Counts how many cards fit across and up, taking the largest width and the largest height, which
// may come from different cards. It uses the current, perhaps shrunken sizes, so it has to be
// called again after ScaleCards.
void CardLayout::SizeFactors(int index, int& kx, int& ky) const {
    const Area& area = inputAreas[static_cast<std::size_t>(index)];
    int largestX = 1;
    int largestY = 1;
    for (const Card& card : cardsPerArea[static_cast<std::size_t>(index)]) {
        largestX = std::max(largestX, card.SizeX);
        largestY = std::max(largestY, card.SizeY);
    }
    kx = area.LengthX / largestX;
    ky = area.LengthY / largestY;
}

void CardLayout::ScaleCards(double pomer, int index) {
    for (Card& card : cardsPerArea[static_cast<std::size_t>(index)]) {
        // Kept at one pixel at least, so a too small area ends the shrinking
        // instead of dividing by zero.
        card.SizeX = std::max(1, static_cast<int>((1.0 - pomer) * card.SizeX));
        // Cutting to a whole number takes at least one pixel off a size above 1, so repeated
        // scaling does reach 1.
        card.SizeY = std::max(1, static_cast<int>((1.0 - pomer) * card.SizeY));
    }
}

// Shrinks until there is room for one cell more than there are cards. Nine cards of 30 by 30 in an
// area of 100 by 100 fit 3 by 3, which is one short; after five steps they measure 25 and fit 4 by
// 4.
void CardLayout::ShrinkCards(int index) {
    auto& dealt = cardsPerArea[static_cast<std::size_t>(index)];
    int t = 0;
    for (const Card& card : dealt) t += card.Copies;
    int kx = 0;
    int ky = 0;
    SizeFactors(index, kx, ky);
    while (kx * ky < t + 1) {
        const bool smallest = std::all_of(dealt.begin(), dealt.end(),
                                          [](const Card& k) { return k.SizeX <= 1 && k.SizeY <= 1; });
        // At one pixel each the cards cannot shrink further, and the loop would not end in an area
        // still too small.
        if (smallest) return;
        ScaleCards(SHRINK_STEP, index);
        SizeFactors(index, kx, ky);
    }
}

// Ends in one of three ways: the whole area for each card, a single line of strips, or a grid
// whose surplus cells are joined in pairs.
void CardLayout::DivideArea(int index) {
    const Area& area = inputAreas[static_cast<std::size_t>(index)];
    const auto& dealt = cardsPerArea[static_cast<std::size_t>(index)];
    // An area dealt no card has nothing to divide.
    if (dealt.empty()) return;

    // Copied before ShrinkCards runs, so the cards handed to the output areas keep the sizes they
    // were dealt with.
    std::vector<Card> placing;
    for (const Card& card : dealt)
        for (int copy = 0; copy < card.Copies; ++copy) {
            Card single = card;
            single.Copies = 1;
            placing.push_back(single);
        }
    ShuffleInPlace(placing, random);
    const int t = static_cast<int>(placing.size());

    ShrinkCards(index);
    int kx = 0;
    int ky = 0;
    SizeFactors(index, kx, ky);
    const Point2D corner = area.Corner;

    if (kx * ky < t + 1) {
        // Too small to divide at all: every card goes to the whole area.
        for (const Card& card : placing) outputAreas.emplace_back(corner, area.LengthX, area.LengthY, card);
        return;
    }

    // Only one row or column fits, so the area is cut into t equal strips. Pixels left by the
    // division stay unused: 100 wide for 3 cards gives strips of 33.
    if ((ky == 1 && kx >= t) || (kx == 1 && ky >= t)) {
        if (kx >= t) {
            const int w = area.LengthX / t;
            for (int i = 0; i < t; ++i)
                outputAreas.emplace_back(Point2D{corner.X + i * w, corner.Y}, w, area.LengthY,
                                            placing[static_cast<std::size_t>(i)]);
        } else {
            const int h = area.LengthY / t;
            for (int i = 0; i < t; ++i)
                outputAreas.emplace_back(Point2D{corner.X, corner.Y + i * h}, area.LengthX, h,
                                            placing[static_cast<std::size_t>(i)]);
        }
        return;
    }

    // The shorter count is used in full; the other is what t cards need plus about half of what is
    // spare. With kx = 3, ky = 6 and t = 7, 3 rows are needed and 3 are spare, giving 3 + 1 + 1 =
    // 5 rows. The result does not exceed what fits, and the grid has more than t cells.
    int rows = 0;
    int cols = 0;
    if (kx < ky) {
        cols = kx;
        rows = (t + kx - 1) / kx;
        if (ky - rows >= 1) rows = rows + (ky - rows) / 2 + 1;
    } else {
        rows = ky;
        cols = (t + ky - 1) / ky;
        if (kx - cols >= 1) cols = cols + (kx - cols) / 2 + 1;
    }
    const int dx = area.LengthX / cols;
    const int dy = area.LengthY / rows;
    // The grid is reused between areas, so it and its dimensions are set afresh before ArrangeGrid
    // reads them.
    grid.clear();
    gridRows = rows;
    gridCols = cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.push_back({r, c, 1, true, Area(Point2D{corner.X + c * dx, corner.Y + r * dy}, dx, dy)});
    ArrangeGrid(rows, cols, t);
    EmitGridAreas(area, placing);
}

// Both cells must be active and still single, so a joined cell does not grow again and covers two
// grid cells at most. Up means the next higher row.
bool CardLayout::CanJoin(int r, int c, Direction direction) const {
    int nr = r;
    int nc = c;
    switch (direction) {
        case Direction::Up: ++nr; break;
        case Direction::Down: --nr; break;
        case Direction::Right: ++nc; break;
        case Direction::Left: --nc; break;
    }
    if (nr < 0 || nr >= gridRows || nc < 0 || nc >= gridCols) return false;
    const GridItem& a = GridAt(r, c);
    const GridItem& b = GridAt(nr, nc);
    return a.active && a.areaCount == 1 && b.active && b.areaCount == 1;
}

int CardLayout::PossibleJoins(int r, int c) const {
    int count = 0;
    for (Direction direction : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) count += CanJoin(r, c, direction) ? 1 : 0;
    return count;
}

bool CardLayout::AnyJoinLeft() const {
    for (int r = 0; r < gridRows; ++r)
        for (int c = 0; c < gridCols; ++c)
            if (PossibleJoins(r, c) > 0) return true;
    return false;
}

// Call only when CanJoin holds for the same arguments, as nothing is checked here. Because the
// lower or left cell is kept, its corner stays right and only a length grows.
void CardLayout::Join(int r, int c, Direction direction) {
    // The lower or left cell of the pair stays and grows over the other.
    int keepR = r, keepC = c, goneR = r, goneC = c;
    switch (direction) {
        case Direction::Up: goneR = r + 1; break;
        case Direction::Down: keepR = r - 1; break;
        case Direction::Right: goneC = c + 1; break;
        case Direction::Left: keepC = c - 1; break;
    }
    GridItem& keep = GridAt(keepR, keepC);
    GridItem& gone = GridAt(goneR, goneC);
    if (keepR == goneR)
        keep.area.LengthX += gone.area.LengthX;
    else
        keep.area.LengthY += gone.area.LengthY;
    keep.areaCount = 2;
    gone.active = false;
}

// Joins random pairs of neighbours until t cells are left or no pair can be joined. It must start
// with more than t cells, as DivideArea ensures, because the count is tested only after a pass has
// joined.
void CardLayout::ArrangeGrid(int rows, int cols, int t) {
    using enum Direction;
    static constexpr std::array<Direction, 4> ORDER_TT{Up, Down, Right, Left};
    static constexpr std::array<Direction, 4> ORDER_FT{Right, Left, Up, Down};
    static constexpr std::array<Direction, 4> ORDER_FF{Left, Right, Down, Up};
    static constexpr std::array<Direction, 4> ORDER_TF{Down, Up, Left, Right};

    int count = rows * cols;
    bool first = random.Range(0, 1000) % 2 == 0;
    bool second = random.Range(0, 1000) % 2 == 0;
    // Every pass that joins lowers the count, and passes stop once no join is
    // left; the cap only guards against a source that never lands on one.
    const int maxPasses = 64 * rows * cols + 64;
    for (int pass = 0; pass < maxPasses; ++pass) {
        int r = random.Range(0, 1000) % rows;
        int c = random.Range(0, 1000) % cols;
        bool found = false;
        // Walks up the column from a random cell and on to the next column, wrapping round, so one
        // pass can reach the whole grid.
        for (int visited = 0; visited < rows * cols; ++visited) {
            const GridItem& cell = GridAt(r, c);
            if (cell.active && cell.areaCount <= 1) {
                found = true;
                break;
            }
            if (++r == rows) {
                r = 0;
                c = (c + 1) % cols;
            }
        }
        if (found) {
            // The first flag chooses between vertical and horizontal neighbours, the second which
            // side is tried first.
            const auto& order = first ? (second ? ORDER_TT : ORDER_TF) : (second ? ORDER_FT : ORDER_FF);
            for (Direction direction : order)
                if (CanJoin(r, c, direction)) {
                    Join(r, c, direction);
                    --count;
                    break;
                }
        }
        const bool more = AnyJoinLeft();
        if (count <= t) return;
        // Flipping both flags makes passes alternate between vertical and horizontal joins, so the
        // merged cells do not all stretch the same way.
        first = !first;
        second = !second;
        // Single cells with no single neighbour can leave more than t cells; EmitGridAreas then
        // leaves the surplus without a card.
        if (!more) return;
    }
}

// Goes column by column from the lowest row, skipping cells swallowed by a join. The cards were
// shuffled beforehand, so which card gets which cell is random.
void CardLayout::EmitGridAreas(const Area& area, std::vector<Card>& placing) {
    std::size_t next = 0;
    for (int c = 0; c < gridCols && next < placing.size(); ++c)
        for (int r = 0; r < gridRows && next < placing.size(); ++r) {
            const GridItem& cell = GridAt(r, c);
            if (!cell.active) continue;
            outputAreas.emplace_back(cell.area.Corner, cell.area.LengthX, cell.area.LengthY,
                                        placing[next++]);
        }
    // The grid always has a cell per card; should it not, the rest share the area.
    for (; next < placing.size(); ++next)
        outputAreas.emplace_back(area.Corner, area.LengthX, area.LengthY, placing[next]);
}

void CardLayout::PlaceCards() {
    for (const Area& cell : outputAreas) {
        // Each entry in outputAreas was created with a card, which this dereference depends on.
        const Card& card = *cell.card;
        const int w = card.GivenSizeX;
        const int h = card.GivenSizeY;
        // The position is the card's centre. A card 20 wide in a cell from 10 to 60 gets x = 20
        // plus up to 30, so it stays within the cell.
        int x = cell.Corner.X + w / 2;
        // A card wider than its cell gets no random shift; it starts at the cell's left edge and
        // reaches over the right one.
        if (w < cell.LengthX) x += random.Range(0, cell.LengthX - w);
        int y = cell.Corner.Y + h / 2;
        if (h < cell.LengthY) y += random.Range(0, cell.LengthY - h);
        // Pulls a card that sticks out back to the farthest edge of the areas, even if it then
        // overlaps a neighbour.
        if (x + w / 2 > xMax) x = xMax - w / 2;
        if (y + h / 2 > yMax) y = yMax - h / 2;
        placements.push_back({{x, y}, card});
    }
}

}  // namespace tessera::generation
