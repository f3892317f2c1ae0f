// The table: clamping released pieces into its bounds and out of the screen
// corners, and lowering the drawing orders before they run out.
#include <ostream>

#include "PlayFixture.h"

namespace {

// Rows of a table-driven test of ClampToTable, which needs no scene: each row gives a position, a
// size and the panels shown, with the resting place expected. The tests after it run on a dealt
// level, setting sorting orders or a hint's place by hand to reach limits that play seldom meets.
struct ClampCase {
    const char* name;
    engine::Vec2 position;
    engine::Vec2 size;  // the piece's bounding box
    bool hud;
    bool pauseButton;
    engine::Vec2 expected;
};

// A failing case names itself and what it asked, not the bytes of the struct.
void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << "\"" << c.name << "\": a " << c.size.x << " x " << c.size.y << " piece at (" << c.position.x << ","
         << c.position.y << ")" << (c.hud ? ", coins and hints shown" : "") << (c.pauseButton ? ", pause button" : "")
         << ", rests at (" << c.expected.x << "," << c.expected.y << ")";
}

// A 16:9 view of half extents 9.6 x 5.4.
constexpr engine::Vec2 BOUNDS{9.6f, 5.4f};

// Expected values are spelled out as edge, half the piece, then margin. Left: -9.6 + 0.8 + 0.8 =
// -8; right: 9.6 - 1.2 - 0.8 = 7.6; top: 5.4 - 1.2 - 0.5 = 3.7. The corner rows differ from their
// twins only in the flags, so they show which panel pushes the piece away.
const std::vector<ClampCase> CLAMP_CASES = {
    {"inside stays", {1, 1}, {1.6f, 1.6f}, true, true, {1, 1}},
    {"off the left edge", {-20, 0}, {1.6f, 1.6f}, false, false, {-9.6f + 0.8f + 0.8f, 0}},
    {"off the right edge", {20, 0}, {2.4f, 1.6f}, false, false, {9.6f - 1.2f - 0.8f, 0}},
    {"off the top", {0, 20}, {1.6f, 2.4f}, false, false, {0, 5.4f - 1.2f - 0.5f}},
    {"off the bottom", {0, -20}, {1.6f, 2.4f}, false, false, {0, -5.4f + 1.2f + 0.2f}},
    {"top right under the coins", {8.0f, 4.0f}, {1.6f, 1.6f}, true, false, {8.0f, 5.4f - 1.2f - 0.8f}},
    {"top right without the panels", {8.0f, 4.0f}, {1.6f, 1.6f}, false, false, {8.0f, 4.0f}},
    {"bottom right above the hint", {8.0f, -4.0f}, {1.6f, 1.6f}, true, false, {8.0f, 2 - 5.4f + 0.8f}},
    {"top left under the pause button", {-8.0f, 4.0f}, {1.6f, 1.6f}, false, true, {-8.0f, 5.4f - 1.2f - 0.8f}},
    {"top left when back pauses", {-8.0f, 4.0f}, {1.6f, 1.6f}, false, false, {-8.0f, 4.0f}},
    {"corner edge is outside the area", {6.6f - 0.001f, 4.0f}, {1.6f, 1.6f}, true, false, {6.6f - 0.001f, 4.0f}},
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, RestsWhereExpected) {
    const ClampCase& c = GetParam();
    const engine::Vec3 p = play::ClampToTable({c.position, 3}, BOUNDS, c.size, c.hud, c.pauseButton);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_EQ(p.z, 3);  // depth is left alone
}

// GoogleTest does not accept spaces in test names, so the readable row names are passed through
// CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, ClampTest, ::testing::ValuesIn(CLAMP_CASES), [](const auto& info) { return CaseName(info.param.name); });

using TableTest = PlayTest;

TEST_F(TableTest, AnOrderAbove30000LowersEveryPieceAndKeepsTheHeldOneOnTop) {
    ASSERT_NE(StartLevel(20, core::LevelMode::Normal), nullptr);
    auto& pieces = Pieces();
    ASSERT_GE(pieces.size(), 3u);
    // As if many pick-ups had happened: the next one crosses the limit.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetSortingOrder(29990 - static_cast<int>(2 * i));
    play::BlockPiece::LastSortingOrder = 29999;
    play::BlockPiece& held = *pieces.back();
    PressAt(Grip(held));
    ASSERT_TRUE(held.Selected());
    EXPECT_EQ(held.SortingOrder(), 30001 - 20000);
    EXPECT_EQ(held.renderer->sortingOrder, held.SortingOrder());
    EXPECT_EQ(play::BlockPiece::LastSortingOrder, held.SortingOrder());
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->SortingOrder(), 29990 - static_cast<int>(2 * i) - 20000);
        EXPECT_LT(pieces[i]->SortingOrder(), held.SortingOrder());
    }
    Release();
    eng->RunFrames(10);
    PressAt(Grip(*pieces[0]));
    EXPECT_EQ(pieces[0]->SortingOrder(), 10003);  // the next pick-up continues from the held one
}

TEST_F(TableTest, AHintOverCellsWithoutSlotsMarksOnlyTheSlots) {
    ASSERT_NE(StartLevel(20, core::LevelMode::Normal), nullptr);
    play::BlockHint* hint = Table().Hints[0];
    // Board 20 has no cell at (8, 5), the top right corner.
    ASSERT_EQ(Table().GetBoard()->GetSlot(8, 5), nullptr);
    // Moves the hint towards the top right corner so that part of it hangs over positions without
    // a slot.
    hint->Initialize(7, 4);
    Table().CoverSlotsWithHint(*hint);
    int covered = 0;
    for (const play::Slot* slot : Table().GetBoard()->Slots())
        if (slot && slot->CoveredWithHint()) ++covered;
    int existing = 0;
    for (const engine::Vec2i cell : hint->GetGridPositions())
        if (Table().GetBoard()->GetSlot(cell.x, cell.y)) ++existing;
    EXPECT_EQ(covered, existing);
    // Makes sure the hint really reaches past the existing slots; otherwise the equal counts above
    // would not test the missing ones.
    EXPECT_LT(existing, static_cast<int>(hint->GetGridPositions().size()));
    EXPECT_FALSE(Table().IsCoveredWithHints());
}

}  // namespace
