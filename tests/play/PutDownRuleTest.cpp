// Where a released piece lands: the nearest free cell, the anchor cell, the
// eight neighbours, occupied and missing cells, and the completion check.
#include <ostream>
#include <utility>

#include "PlayFixture.h"

namespace {

using Cell = engine::Vec2i;

// Order matters in these lists: entry 0 is the cell a case places, and landing cells are compared
// index by index.
const std::vector<Cell> I_FLAT = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
const std::vector<Cell> O_SQUARE = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

// The table fills this struct by position, so a field added or moved in the middle shifts every
// value after it.
struct PutDownCase {
    const char* name;
    std::vector<std::string> mask;  // top row first
    // Rows count from the bottom here, while the mask is written top first. Each entry must be an
    // 'X' of the mask, since its slot is used without a null check.
    std::vector<Cell> occupied;
    std::vector<Cell> points;       // the piece's grid offsets
    Cell at;                        // cell 0 lies on this cell's centre ...
    engine::Vec2 shift;             // ... moved by this much
    std::vector<Cell> expected;     // landing cells in cell order; empty: refused
};

// A failing case names itself and what it asked, not the bytes of the struct.
void PrintTo(const PutDownCase& c, std::ostream* out) {
    auto cells = [out](const std::vector<Cell>& list) {
        *out << "{";
        for (const Cell& cell : list) *out << " (" << cell.x << "," << cell.y << ")";
        *out << " }";
    };
    *out << "\"" << c.name << "\": mask";
    for (const std::string& row : c.mask) *out << " " << row;
    *out << ", occupied ";
    cells(c.occupied);
    *out << ", piece ";
    cells(c.points);
    *out << ", dropped at (" << c.at.x << "," << c.at.y << ") + (" << c.shift.x << "," << c.shift.y << "), lands on ";
    cells(c.expected);
}

const std::vector<PutDownCase> CASES = {
    {"on its own cells", {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {}, I_FLAT, {0, 0}, {0.1f, 0.1f},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    // Cell 1 is nearest a free cell and becomes the anchor; on (0,0) it leaves the
    // picture, so the anchor moves to a neighbour: (0,1) is nearer but does not fit.
    {"anchor on a neighbour", {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {}, I_FLAT, {0, 0}, {-0.95f, 0},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"first cell beyond reach", {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {}, I_FLAT, {0, 0}, {-1.6f, 0}, {}},
    {"first cell exactly at reach", {"XXXXX"}, {}, {{0, 0}, {1, 0}}, {2, 0}, {0, 1.0f}, {{2, 0}, {3, 0}}},
    {"first cell just beyond reach", {"XXXXX"}, {}, {{0, 0}, {1, 0}}, {2, 0}, {0, 1.01f}, {}},
    {"occupied cell moves it a row up", {"XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {{2, 0}}, I_FLAT, {0, 0}, {0, 0},
     {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
    {"too short a picture", {"XXX"}, {}, I_FLAT, {0, 0}, {0, 0}, {}},
    {"nearest neighbour wins", {"XXXX"}, {}, I_FLAT, {0, 0}, {0.45f, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"neighbour out of reach", {"XXXX."}, {}, I_FLAT, {1, 0}, {0.3f, 0}, {}},
    {"single free cell", {"XXX", "XXX", "XXX"},
     {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, O_SQUARE, {1, 1}, {0, 0}, {}},
    {"no free cell at all", {"XX", "XX"}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, O_SQUARE, {0, 0}, {0, 0}, {}},
    {"hole in the picture", {"XX.X", "XXXX"}, {}, O_SQUARE, {1, 0}, {0, 0}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
};

class PutDownRuleTest : public PlayTest, public ::testing::WithParamInterface<PutDownCase> {};

TEST_P(PutDownRuleTest, LandsOnTheExpectedCells) {
    const PutDownCase& c = GetParam();
    play::Board* board = MakeBoard(c.mask);
    for (const Cell cell : c.occupied) board->GetSlot(cell.x, cell.y)->SetOccupied(true);
    play::PieceCells piece;
    piece.count = static_cast<int>(c.points.size());
    // The shift is in world units, not cells: on a board 5 wide and 4 high, cell (0,0) is centred
    // at (-1.6, -1.2), so a shift of (0.1, 0.1) gives (-1.5, -1.1).
    const engine::Vec2 base = CellCentre(*board, c.at.x, c.at.y) + c.shift;
    for (int i = 0; i < piece.count; ++i) {
        const Cell p = c.points[static_cast<size_t>(i)];
        piece.points[static_cast<size_t>(i)] = p;
        // Offsets are taken from point 0, so cell 0 lies exactly on the base and the third cell of
        // the flat four 1.6 to its right.
        piece.world[static_cast<size_t>(i)] =
            base + engine::Vec2{static_cast<float>(p.x - c.points[0].x), static_cast<float>(p.y - c.points[0].y)} * 0.8f;
    }
    core::Array<play::Slot*> slots(piece.count);
    // A value no refusal may leave behind, so the zero expected below proves that the call wrote
    // it.
    engine::Vec2 distance{9, 9};
    const bool landed = board->CanPutDownPiece(piece, distance, false, &slots);
    ASSERT_EQ(landed, !c.expected.empty());
    if (!landed) {
        EXPECT_EQ(slots.Count(), 0);
        EXPECT_EQ(distance, engine::Vec2(0, 0));
        return;
    }
    // Stops here on a wrong count, because the loops below index both lists together.
    ASSERT_EQ(slots.Count(), static_cast<int>(c.expected.size()));
    for (int i = 0; i < slots.Count(); ++i) EXPECT_EQ(slots[i]->gridPosition, c.expected[static_cast<size_t>(i)]) << i;
    // The distance brings every cell onto the centre of its landing cell.
    for (int i = 0; i < piece.count; ++i) {
        const engine::Vec2 moved = piece.world[static_cast<size_t>(i)] + distance;
        EXPECT_NEAR(moved.x, slots[i]->Position().x, 1e-4f);
        EXPECT_NEAR(moved.y, slots[i]->Position().y, 1e-4f);
    }
    // Asking again during a drag, without a list, gives the same answer.
    engine::Vec2 again;
    EXPECT_TRUE(board->CanPutDownPiece(piece, again, false, nullptr));
    EXPECT_EQ(again, distance);
}

// Test names may hold only letters, digits and underscores, and must be unique: two case names
// differing only in punctuation or spaces would clash.
INSTANTIATE_TEST_SUITE_P(Cases, PutDownRuleTest, ::testing::ValuesIn(CASES), [](const auto& info) { return CaseName(info.param.name); });

using BoardTest = PlayTest;

TEST_F(BoardTest, GetSlotOutsideTheGridOrThePictureIsNone) {
    play::Board* board = MakeBoard({"X.X", "XXX"});
    const std::vector<std::pair<Cell, bool>> cases = {
        {{-1, 0}, false}, {{0, -1}, false}, {{3, 0}, false}, {{0, 2}, false},
        {{1, 1}, false},  {{0, 0}, true},   {{2, 1}, true},
    };
    for (const auto& [cell, exists] : cases) EXPECT_EQ(board->GetSlot(cell.x, cell.y) != nullptr, exists) << cell.x << "," << cell.y;
    // Slots are numbered over existing cells only: (2,1) is number 4 here, not 5, because the hole
    // at (1,1) takes no number.
    EXPECT_EQ(board->GetSlot(2, 1)->gridPosition, (Cell{2, 1}));
}

TEST_F(BoardTest, ClosestFreeSlotPrefersTheLowerIndexOnATie) {
    play::Board* board = MakeBoard({"XX", "XX"});
    const engine::Vec2 a = CellCentre(*board, 0, 0), right = CellCentre(*board, 1, 0), up = CellCentre(*board, 0, 1);
    // The midpoint is 0.4 from both centres, so only the slot order decides.
    EXPECT_EQ(board->FindClosestValidSlot((a + right) * 0.5f)->gridPosition, (Cell{0, 0}));
    EXPECT_EQ(board->FindClosestValidSlot((a + up) * 0.5f)->gridPosition, (Cell{0, 0}));
    board->GetSlot(0, 0)->SetOccupied(true);
    // With (0,0) taken, (1,0) and (0,1) are both 0.8 away, and the lower index wins again.
    EXPECT_EQ(board->FindClosestValidSlot(a)->gridPosition, (Cell{1, 0}));
}

TEST_F(BoardTest, CompletionOnlyWhenCheckedAndFull) {
    play::Board* board = MakeBoard({"XX"});
    int completions = 0;
    auto token = play::Board::OnGameCompleted.Subscribe([&] { ++completions; });
    board->GetSlot(0, 0)->SetOccupied(true);
    board->CheckBoard(true);
    EXPECT_EQ(completions, 0);
    board->GetSlot(1, 0)->SetOccupied(true);
    // The board is full now, so only the false argument holds the event back.
    board->CheckBoard(false);
    EXPECT_EQ(completions, 0);
    board->CheckBoard(true);
    EXPECT_EQ(completions, 1);
    // The event outlives this test and the handler refers to a local counter, so it must be
    // removed before returning.
    play::Board::OnGameCompleted.Unsubscribe(token);
}

}  // namespace
