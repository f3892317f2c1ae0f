/*
 * Runs the card layout and checks where the cards end up. Rozmiestnenie takes areas, cards and a
 * random source; GenerovatPolohy deals the cards to the areas, cuts out one cell per card and
 * places each card, and the getters are read only after it has run. Positions depend on the seed,
 * so the tests repeat over many seeds or random inputs and check rules that must hold for each of
 * them, with exact numbers only where the geometry leaves no choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "generation/Rozmiestnenie.h"

namespace tessera::generation {
namespace {

// Ids run from 0 to count - 1 without gaps, which the tests that look for runs and for missing
// cards depend on.
std::vector<Karta> Cards(int count, int w, int h) {
    std::vector<Karta> cards;
    for (int i = 0; i < count; ++i) cards.emplace_back(i, i % 19, 0, w, h, 1);
    return cards;
}

// A position is the card's centre, while a cell is given by its lower left corner and its lengths.
// Touching the edge counts as inside: a card 100 wide in a cell from 0 to 100 fits only at X = 50.
bool Inside(const PolohaKarty& placed, const Plocha2D& cell) {
    const int w = placed.karta.VstupnyRozmerX;
    const int h = placed.karta.VstupnyRozmerY;
    return placed.poloha.X - w / 2 >= cell.PociatocnyBod.X && placed.poloha.X + w / 2 <= cell.PociatocnyBod.X + cell.DlzkaX &&
           placed.poloha.Y - h / 2 >= cell.PociatocnyBod.Y && placed.poloha.Y + h / 2 <= cell.PociatocnyBod.Y + cell.DlzkaY;
}

TEST(Layout, AsManyAreasAsCardsGivesCardIToAreaI) {
    std::vector<Plocha2D> areas = {{{0, 0}, 300, 300}, {{400, 0}, 300, 300}, {{0, 400}, 500, 200}};
    const std::vector<Karta> cards = {Karta(7, 1, 0, 240, 160, 1), Karta(8, 9, 0, 240, 240, 1), Karta(9, 2, 1, 320, 80, 1)};
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        SeededRandomSource random(seed);
        Rozmiestnenie layout(areas, cards, random);
        layout.GenerovatPolohy();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            // Stops the test before the [0] below could read from an empty list.
            ASSERT_EQ(layout.KartyVstupnejPlochy()[i].size(), 1u);
            EXPECT_EQ(layout.KartyVstupnejPlochy()[i][0].Id, cards[i].Id);
        }
        ASSERT_EQ(layout.UmiestnenieKarty().size(), 3u);
        for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_TRUE(Inside(layout.UmiestnenieKarty()[i], areas[i])) << i;
    }
}

TEST(Layout, TwoEqualAreasShareTenCardsFiveAndFiveInRuns) {
    // Each area has room for 2 x 5 cards of 160 pixels, so either could take all ten; the even
    // split comes from their equal size, not from a lack of room.
    std::vector<Plocha2D> areas = {{{0, 0}, 400, 800}, {{1000, 0}, 400, 800}};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandomSource random(seed);
        Rozmiestnenie layout(areas, Cards(10, 160, 160), random);
        layout.GenerovatPolohy();
        std::vector<int> all;
        for (const auto& dealt : layout.KartyVstupnejPlochy()) {
            ASSERT_EQ(dealt.size(), 5u);
            // A run may wrap past the last card: one area can get 7, 8, 9, 0, 1 and the other 2 to
            // 6.
            for (std::size_t i = 1; i < dealt.size(); ++i) EXPECT_EQ(dealt[i].Id, (dealt[i - 1].Id + 1) % 10);
            for (const Karta& k : dealt) all.push_back(k.Id);
        }
        // Runs may start at any card, so the ids are sorted first; a card dealt twice or left out
        // then shows up as a difference.
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST(Layout, RowThatHoldsOneCardMoreIsCutIntoEqualColumns) {
    // Five 100-pixel cards, room for six side by side, one high.
    const std::vector<Plocha2D> areas = {{{50, 20}, 600, 100}};
    SeededRandomSource random(4);
    Rozmiestnenie layout(areas, Cards(5, 100, 100), random);
    layout.GenerovatPolohy();
    ASSERT_EQ(layout.VystupnePlochy().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Plocha2D& cell = layout.VystupnePlochy()[static_cast<std::size_t>(i)];
        // 600 / 5 gives columns of 120 instead of six of 100. They start at 50, 170, 290, 410 and
        // 530, and the last ends at 650, the area's right edge.
        EXPECT_EQ(cell.PociatocnyBod, (Bod2D{50 + i * 120, 20}));
        EXPECT_EQ(cell.DlzkaX, 120);
        EXPECT_EQ(cell.DlzkaY, 100);
        EXPECT_TRUE(Inside(layout.UmiestnenieKarty()[static_cast<std::size_t>(i)], cell));
    }
}

TEST(Layout, SingleCardInAThreeByTwoGridLandsInTheLowestLeftCell) {
    // Kx = 2, Ky = 3 for one card: a grid of 3 rows and 2 columns.
    const std::vector<Plocha2D> areas = {{{0, 0}, 200, 300}};
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        SeededRandomSource random(seed);
        Rozmiestnenie layout(areas, Cards(1, 100, 100), random);
        layout.GenerovatPolohy();
        ASSERT_EQ(layout.VystupnePlochy().size(), 1u);
        const Plocha2D& cell = layout.VystupnePlochy()[0];
        EXPECT_EQ(cell.PociatocnyBod, (Bod2D{0, 0}));
        // The lowest-left cell of 100 x 100, possibly joined with one neighbour.
        EXPECT_TRUE((cell.DlzkaX == 100 || cell.DlzkaX == 200) && (cell.DlzkaY == 100 || cell.DlzkaY == 200));
        // A cell of 200 x 200 would pass the check above; the limit of two cells' area, 2 x 100 x
        // 100, rules out joining both across and upwards.
        EXPECT_LE(cell.DlzkaX * cell.DlzkaY, 20000);
        EXPECT_TRUE(Inside(layout.UmiestnenieKarty()[0], cell));
    }
}

TEST(Layout, CardAsWideAsItsCellIsCentredAcross) {
    // One column of two rows; the cards are exactly as wide as the area.
    const std::vector<Plocha2D> areas = {{{10, 0}, 100, 300}};
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        SeededRandomSource random(seed);
        Rozmiestnenie layout(areas, Cards(2, 100, 100), random);
        layout.GenerovatPolohy();
        ASSERT_EQ(layout.UmiestnenieKarty().size(), 2u);
        // With no slack across, the centre must be 10 + 100 / 2 = 60 for any seed. Y may vary, as
        // 300 pixels for two cards leave room upwards.
        for (const PolohaKarty& placed : layout.UmiestnenieKarty()) EXPECT_EQ(placed.poloha.X, 60);
    }
}

// Every card exactly once, never past the outer right and top bounds, for
// any areas: uneven ones whose draws once dealt cards twice, areas too small
// for a card, and areas dealt no card at all.
TEST(Layout, EveryCardIsPlacedExactlyOnceWithinTheOuterBounds) {
    // The inputs come from their own generator with a fixed seed, so a round number in a failure
    // message identifies the same areas and cards on each run.
    SeededRandomSource shapes(99);
    for (int round = 0; round < 300; ++round) {
        std::vector<Plocha2D> areas;
        const int areaCount = shapes.Range(1, 6);
        for (int a = 0; a < areaCount; ++a) {
            // In every third round the areas after the first are at most 60 wide, narrower than
            // the narrowest card (160); the first area keeps a width of at least 100.
            const int w = round % 3 == 0 && a > 0 ? shapes.Range(1, 60) : shapes.Range(100, 1800);
            areas.push_back({{shapes.Range(-900, 900), shapes.Range(-500, 500)}, w, shapes.Range(1, 900)});
        }
        std::vector<Karta> cards;
        const int cardCount = shapes.Range(1, 26);
        for (int c = 0; c < cardCount; ++c) {
            const bool tall = shapes.Range(0, 2) == 0;
            cards.emplace_back(c, c % 19, 0, tall ? 160 : 320, tall ? 400 : 160, 1);
        }
        SeededRandomSource random(static_cast<std::uint64_t>(round));
        Rozmiestnenie layout(areas, cards, random);
        layout.GenerovatPolohy();
        std::map<int, int> seen;
        for (const PolohaKarty& placed : layout.UmiestnenieKarty()) {
            ++seen[placed.karta.Id];
            // Only the right and top bounds are checked: a card 160 high in an area 50 high cannot
            // respect both the top and the bottom edge.
            EXPECT_LE(placed.poloha.X + placed.karta.VstupnyRozmerX / 2, layout.XMax());
            EXPECT_LE(placed.poloha.Y + placed.karta.VstupnyRozmerY / 2, layout.YMax());
        }
        // The number of distinct ids reveals a missing card, the counts below one placed twice;
        // neither check covers the other.
        ASSERT_EQ(static_cast<int>(seen.size()), cardCount) << "round " << round;
        for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "card " << id << " round " << round;
    }
}

TEST(Layout, RunningAgainStartsFromScratch) {
    const std::vector<Plocha2D> areas = {{{0, 0}, 700, 900}, {{900, 0}, 500, 900}};
    SeededRandomSource random(5);
    Rozmiestnenie layout(areas, Cards(9, 240, 160), random);
    layout.GenerovatPolohy();
    // The random source has moved on since the first run, so positions may differ and only the
    // counts are compared. Results added to the old ones would give 18.
    layout.GenerovatPolohy();
    EXPECT_EQ(layout.UmiestnenieKarty().size(), 9u);
    EXPECT_EQ(layout.VystupnePlochy().size(), 9u);
}

TEST(Layout, NoAreasOrNoCardsPlaceNothing) {
    SeededRandomSource random(1);
    Rozmiestnenie noAreas({}, Cards(3, 100, 100), random);
    noAreas.GenerovatPolohy();
    EXPECT_TRUE(noAreas.UmiestnenieKarty().empty());
    Rozmiestnenie noCards({{{0, 0}, 500, 500}}, {}, random);
    noCards.GenerovatPolohy();
    EXPECT_TRUE(noCards.UmiestnenieKarty().empty());
}

}  // namespace
}  // namespace tessera::generation
