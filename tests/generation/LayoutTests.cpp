/*
 * Runs CardLayout on hand-made and random areas and checks what must hold for whatever the random
 * source draws. A layout is built from areas, cards and a random source; its results are read
 * after Generate, as cards dealt per area, output cells and final placements. Most checks
 * therefore repeat over many seeds and test bounds, counts and order, with exact coordinates only
 * where the geometry leaves no choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "generation/CardLayout.h"

namespace tessera::generation {
namespace {

std::vector<Card> Cards(int count, int w, int h) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.emplace_back(i, i % 19, 0, w, h, 1);
    return cards;
}

// The position is the card's centre, and touching an edge still counts as inside. A card 100 wide
// in a cell from x = 50 to 170 may have its centre from 100 to 120. The halves are exact because
// the card sizes used here are even.
bool Inside(const CardPlacement& placed, const Area& cell) {
    const int w = placed.card.GivenSizeX;
    const int h = placed.card.GivenSizeY;
    return placed.position.X - w / 2 >= cell.Corner.X && placed.position.X + w / 2 <= cell.Corner.X + cell.LengthX &&
           placed.position.Y - h / 2 >= cell.Corner.Y && placed.position.Y + h / 2 <= cell.Corner.Y + cell.LengthY;
}

TEST(Layout, AsManyAreasAsCardsGivesCardIToAreaI) {
    std::vector<Area> areas = {{{0, 0}, 300, 300}, {{400, 0}, 300, 300}, {{0, 400}, 500, 200}};
    const std::vector<Card> cards = {Card(7, 1, 0, 240, 160, 1), Card(8, 9, 0, 240, 240, 1), Card(9, 2, 1, 320, 80, 1)};
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        SeededRandomSource random(seed);
        CardLayout layout(areas, cards, random);
        layout.Generate();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            // Stops the test before the index [0] below could read an empty list.
            ASSERT_EQ(layout.CardsPerArea()[i].size(), 1u);
            EXPECT_EQ(layout.CardsPerArea()[i][0].Id, cards[i].Id);
        }
        ASSERT_EQ(layout.Placements().size(), 3u);
        for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_TRUE(Inside(layout.Placements()[i], areas[i])) << i;
    }
}

// The cards of an area must have consecutive ids, with 0 following 9, but the run may start
// anywhere: 7, 8, 9, 0, 1 passes. The sorted list then proves that the two runs neither share a
// card nor miss one.
TEST(Layout, TwoEqualAreasShareTenCardsFiveAndFiveInRuns) {
    std::vector<Area> areas = {{{0, 0}, 400, 800}, {{1000, 0}, 400, 800}};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandomSource random(seed);
        CardLayout layout(areas, Cards(10, 160, 160), random);
        layout.Generate();
        std::vector<int> all;
        for (const auto& dealt : layout.CardsPerArea()) {
            ASSERT_EQ(dealt.size(), 5u);
            for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_EQ(dealt[i].Id, (dealt[i - 1].Id + 1) % 10);
            for (const Card& k : dealt) all.push_back(k.Id);
        }
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST(Layout, RowThatHoldsOneCardMoreIsCutIntoEqualColumns) {
    // Five 100-pixel cards, room for six side by side, one high.
    const std::vector<Area> areas = {{{50, 20}, 600, 100}};
    SeededRandomSource random(4);
    CardLayout layout(areas, Cards(5, 100, 100), random);
    layout.Generate();
    ASSERT_EQ(layout.OutputAreas().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Area& cell = layout.OutputAreas()[static_cast<std::size_t>(i)];
        // The width is split among the five cards, not the six that would fit: 600 / 5 = 120,
        // giving corners at 50, 170, 290, 410 and 530.
        EXPECT_EQ(cell.Corner, (Point2D{50 + i * 120, 20}));
        EXPECT_EQ(cell.LengthX, 120);
        EXPECT_EQ(cell.LengthY, 100);
        EXPECT_TRUE(Inside(layout.Placements()[static_cast<std::size_t>(i)], cell));
    }
}

TEST(Layout, SingleCardInAThreeByTwoGridLandsInTheLowestLeftCell) {
    // Kx = 2, Ky = 3 for one card: a grid of 3 rows and 2 columns.
    const std::vector<Area> areas = {{{0, 0}, 200, 300}};
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        SeededRandomSource random(seed);
        CardLayout layout(areas, Cards(1, 100, 100), random);
        layout.Generate();
        ASSERT_EQ(layout.OutputAreas().size(), 1u);
        const Area& cell = layout.OutputAreas()[0];
        EXPECT_EQ(cell.Corner, (Point2D{0, 0}));
        // The lowest-left cell of 100 x 100, possibly joined with one neighbour.
        EXPECT_TRUE((cell.LengthX == 100 || cell.LengthX == 200) && (cell.LengthY == 100 || cell.LengthY == 200));
        // The check above would also accept 200 x 200. The limit of 20000 rules that out, so the
        // cell can have grown in one direction only.
        EXPECT_LE(cell.LengthX * cell.LengthY, 20000);
        EXPECT_TRUE(Inside(layout.Placements()[0], cell));
    }
}

TEST(Layout, CardAsWideAsItsCellIsCentredAcross) {
    // One column of two rows; the cards are exactly as wide as the area.
    const std::vector<Area> areas = {{{10, 0}, 100, 300}};
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        SeededRandomSource random(seed);
        CardLayout layout(areas, Cards(2, 100, 100), random);
        layout.Generate();
        ASSERT_EQ(layout.Placements().size(), 2u);
        // With no room to spare across, the only fitting centre is 10 + 100 / 2 = 60, whatever the
        // seed.
        for (const CardPlacement& placed : layout.Placements()) EXPECT_EQ(placed.position.X, 60);
    }
}

// Every card exactly once, never past the outer right and top bounds, for
// any areas: uneven ones whose draws once dealt cards twice, areas too small
// for a card, and areas dealt no card at all.
TEST(Layout, EveryCardIsPlacedExactlyOnceWithinTheOuterBounds) {
    SeededRandomSource shapes(99);
    for (int round = 0; round < 300; ++round) {
        std::vector<Area> areas;
        const int areaCount = shapes.Range(1, 6);
        for (int a = 0; a < areaCount; ++a) {
            // In every third round the areas after the first are at most 60 wide, narrower than
            // the narrowest card of 160, so those cannot hold a card.
            const int w = round % 3 == 0 && a > 0 ? shapes.Range(1, 60) : shapes.Range(100, 1800);
            areas.push_back({{shapes.Range(-900, 900), shapes.Range(-500, 500)}, w, shapes.Range(1, 900)});
        }
        std::vector<Card> cards;
        const int cardCount = shapes.Range(1, 26);
        for (int c = 0; c < cardCount; ++c) {
            const bool tall = shapes.Range(0, 2) == 0;
            cards.emplace_back(c, c % 19, 0, tall ? 160 : 320, tall ? 400 : 160, 1);
        }
        SeededRandomSource random(static_cast<std::uint64_t>(round));
        CardLayout layout(areas, cards, random);
        layout.Generate();
        std::map<int, int> seen;
        for (const CardPlacement& placed : layout.Placements()) {
            ++seen[placed.card.Id];
            // Compared with the outer bounds and not with Inside, because a card may be larger
            // than its area.
            EXPECT_LE(placed.position.X + placed.card.GivenSizeX / 2, layout.XMax());
            EXPECT_LE(placed.position.Y + placed.card.GivenSizeY / 2, layout.YMax());
        }
        // The number of distinct ids shows that no card is missing, but not that one was placed
        // twice; the counts below cover that.
        ASSERT_EQ(static_cast<int>(seen.size()), cardCount) << "round " << round;
        for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "card " << id << " round " << round;
    }
}

// Results left over from the first run would give 18 placements instead of 9. Only the counts are
// compared, as the second run may draw other positions.
TEST(Layout, RunningAgainStartsFromScratch) {
    const std::vector<Area> areas = {{{0, 0}, 700, 900}, {{900, 0}, 500, 900}};
    SeededRandomSource random(5);
    CardLayout layout(areas, Cards(9, 240, 160), random);
    layout.Generate();
    layout.Generate();
    EXPECT_EQ(layout.Placements().size(), 9u);
    EXPECT_EQ(layout.OutputAreas().size(), 9u);
}

// Both empty inputs must end in an empty result without throwing; with no areas, the three cards
// are simply left unplaced.
TEST(Layout, NoAreasOrNoCardsPlaceNothing) {
    SeededRandomSource random(1);
    CardLayout noAreas({}, Cards(3, 100, 100), random);
    noAreas.Generate();
    EXPECT_TRUE(noAreas.Placements().empty());
    CardLayout noCards({{{0, 0}, 500, 500}}, {}, random);
    noCards.Generate();
    EXPECT_TRUE(noCards.Placements().empty());
}

}  // namespace
}  // namespace tessera::generation
