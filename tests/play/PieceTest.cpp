// Piece sizes and angles, and the templates: every piece's cells agree with
// its grid offsets at every angle, and every hint covers the solver's cells.
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "PlayFixture.h"
#include "engine/Templates.h"
#include "generation/BlockShape.h"
#include "generation/PieceLayout.h"
#include "play/BlockClue.h"
#include "play/BlockCluePooler.h"
#include "play/BlockHint.h"
#include "play/PlayArt.h"

namespace {

using play::BlockPiece;
namespace gen = tessera::generation;

// Checks the geometry a puzzle piece carries against the generator's catalogue and the settling
// step's offsets. The first test needs no engine and asks the static size and angle functions
// directly. The others run in the PlayTest fixture and instantiate templates by path, then compare
// cells, hint positions or pooled clues with values worked out separately. One cell is 80 pixels
// or 0.8 world units, and the grid offsets of a piece share their index order with its drawn
// cells, which the pairwise comparison relies on.
TEST(PieceSizeTest, BoundingBoxesAndDrawingAngles) {
    struct Case {
        int blockId, angle;
        engine::Vec2i pixels;
    };
    // Sizes follow the turned bounding box at 80 pixels a cell: the straight four is 1 by 4 cells,
    // so 80 by 320 upright and 320 by 80 after a quarter turn. The ids -1 and 19 expect a zero
    // size instead of a failure.
    const std::vector<Case> cases = {
        {gen::BLOCK_I_K4, gen::ANGLE_0, {80, 320}},   {gen::BLOCK_I_K4, gen::ANGLE_90, {320, 80}},
        {gen::BLOCK_I_K4, gen::ANGLE_180, {80, 320}}, {gen::BLOCK_0_K4, gen::ANGLE_270, {160, 160}},
        {gen::BLOCK_U_K5, gen::ANGLE_0, {240, 160}},  {gen::BLOCK_L_K5, gen::ANGLE_90, {320, 160}},
        {gen::BLOCK_6_K5, gen::ANGLE_180, {160, 240}}, {gen::BLOCK_W_K5, gen::ANGLE_0, {240, 240}},
        {-1, 0, {0, 0}},                              {19, 0, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockPiece::GetBlockSizePixels(c.blockId, c.angle), c.pixels) << c.blockId;
    // Quarter turns map to the opposite drawing angle, 90 to 270 and 270 to 90, while 0 and 180
    // stay as they are. Swapping the two would draw pieces mirrored in their turn against their
    // grid offsets.
    EXPECT_EQ(BlockPiece::GetAngle(gen::ANGLE_0), 0);
    EXPECT_EQ(BlockPiece::GetAngle(gen::ANGLE_90), 270);
    EXPECT_EQ(BlockPiece::GetAngle(gen::ANGLE_180), 180);
    EXPECT_EQ(BlockPiece::GetAngle(gen::ANGLE_270), 90);
}

using TemplateTest = PlayTest;

TEST_F(TemplateTest, PieceCellsTurnWithTheirGridOffsets) {
    for (int id = 0; id < gen::BLOCK_ID_COUNT; ++id) {
        auto* piece = engine::Templates::Instantiate<BlockPiece>(play::templates::PiecePath(id));
        ASSERT_NE(piece, nullptr) << id;
        const auto& cells = piece->pieces;
        for (int k = 0; k < 4; ++k) {
            const auto& points = piece->shape[static_cast<size_t>(k)];
            ASSERT_EQ(points.size(), cells.size());
            for (size_t i = 0; i < cells.size(); ++i)
                for (size_t j = 0; j < cells.size(); ++j) {
                    // Comparing differences between two cells cancels the piece's pivot, so only
                    // turn and spacing are tested. A pair two columns apart in the grid must lie
                    // 1.6 apart in x once turned.
                    const engine::Vec2 turned = engine::Rotate(cells[i] - cells[j], BlockPiece::GetAngle(k));
                    EXPECT_NEAR(turned.x, 0.8f * static_cast<float>(points[i].x - points[j].x), 1e-4f) << id << " " << k;
                    EXPECT_NEAR(turned.y, 0.8f * static_cast<float>(points[i].y - points[j].y), 1e-4f) << id << " " << k;
                }
            // At each catalogue angle the piece covers that grid's cells.
            const auto catalogue = gen::BlockShape::FromCatalogue(id, k);
            std::vector<engine::Vec2i> expected, actual(points.begin(), points.end());
            // Catalogue columns can run below zero, so they are moved right until the lowest is 0:
            // columns -1, 0, 1 become 0, 1, 2. Starting at 0 means a shape whose lowest column is
            // positive is not moved, and rows are compared unshifted.
            int minX = 0;
            for (const auto& p : catalogue.points) minX = std::min(minX, p.x);
            for (const auto& p : catalogue.points) expected.push_back({p.x - minX, p.y});
            // The two lists may name the same cells in different orders, so both are sorted by
            // row, then column, before they are compared.
            auto order = [](engine::Vec2i a, engine::Vec2i b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
            std::sort(expected.begin(), expected.end(), order);
            std::sort(actual.begin(), actual.end(), order);
            EXPECT_EQ(actual, expected) << id << " " << k;
        }
    }
}

TEST_F(TemplateTest, TheSettlingStepSeesThePieceCellsWhereThePieceDrawsThem) {
    // A piece turned to each angle at a spot off the origin: its cells in the
    // world are the settling step's cell offsets from that spot.
    for (int id = 0; id < gen::BLOCK_ID_COUNT; ++id)
        for (int k = 0; k < 4; ++k) {
            auto* piece = engine::Templates::Instantiate<BlockPiece>(play::templates::PiecePath(id));
            ASSERT_NE(piece, nullptr) << id;
            const engine::Vec3 at{-3.3f, 1.7f, 0};
            piece->GetTransform().SetPosition(at);
            piece->GetTransform().SetRotation(BlockPiece::GetAngle(k));
            piece->Initialize(nullptr, true, k, false);
            const play::PieceCells cells = piece->Cells();
            const auto offsets = gen::PieceLayout::CellOffsets(id, k);
            ASSERT_EQ(static_cast<size_t>(cells.count), offsets.size()) << id << " " << k;
            for (const gen::Point2D& o : offsets) {
                const engine::Vec2 expected{at.x + static_cast<float>(o.X) / 100, at.y + static_cast<float>(o.Y) / 100};
                bool found = false;
                for (int i = 0; i < cells.count && !found; ++i)
                    found = (cells.world[static_cast<size_t>(i)] - expected).Magnitude() < 1e-3f;
                EXPECT_TRUE(found) << "shape " << id << " angle " << k << ": no cell at (" << expected.x << ", "
                                   << expected.y << ")";
            }
        }
}

TEST_F(TemplateTest, AHintCoversItsAnchorAndShape) {
    // A T standing on its bar, anchored at (2, 3).
    auto* hint = engine::Templates::Instantiate<play::BlockHint>(play::templates::HintPath(gen::BLOCK_T_K4, 2));
    ASSERT_NE(hint, nullptr);
    hint->Initialize(2, 3);
    const std::vector<engine::Vec2i> expected = {{2, 3}, {3, 3}, {4, 3}, {3, 4}};
    EXPECT_EQ(hint->GetGridPositions(), expected);
    EXPECT_EQ(hint->Col(), 2);
    EXPECT_EQ(hint->Row(), 3);
}

TEST_F(TemplateTest, CluesAreReusedPerShapeAndClampedAngle) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<play::BlockCluePooler>();
    // The templates are handed over before the frame runs and before the first clue is asked for.
    pool->poolArray = play::templates::ClueTemplates();
    eng->RunFrame();
    play::BlockClue* first = pool->Dequeue(gen::BLOCK_L_K5, {1, 1, 0}, 2);
    play::BlockClue* second = pool->Dequeue(gen::BLOCK_L_K5, {2, 0, 0}, 2);
    // Without this check two null results would count as the same clue below.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The reused clue has moved to the second request's position, so a caller still holding the
    // first pointer sees it move as well.
    EXPECT_EQ(second->GetTransform().Position(), engine::Vec3(2, 0, 0));
    EXPECT_NE(pool->Dequeue(gen::BLOCK_L_K5, {}, 1), first);

    // A straight four at a half turn asks for the clue of angle 0.
    auto* piece = engine::Templates::Instantiate<BlockPiece>(play::templates::PiecePath(gen::BLOCK_I_K4));
    EXPECT_EQ(piece->MaxAngleIndex, 1);
    piece->Initialize(nullptr, true, gen::ANGLE_180, false);
    // With two distinct angles the index wraps and is not cut to the maximum: a half turn gives 0,
    // where a cut to MaxAngleIndex would give 1. Three quarter turns give 1.
    EXPECT_EQ(piece->ClampedAngleIndex(), 0);
    piece->Initialize(nullptr, true, gen::ANGLE_270, false);
    EXPECT_EQ(piece->ClampedAngleIndex(), 1);
}

// A revealed hint is one outline round its whole shape, in its piece's
// colour, drawn inside the shape's cells: two hints on neighbouring cells, even
// of one shape and colour, never run together.
TEST(HintArtTest, OneOutlineInsideTheShapeInItsPiecesColour) {
    const float inset = play::art::HINT_INSET;
    for (int id = 0; id < gen::BLOCK_ID_COUNT; ++id)
        for (int angle = 0; angle < 4; ++angle) {
            SCOPED_TRACE("shape " + std::to_string(id) + " at angle " + std::to_string(angle));
            const play::art::Cells cells = play::art::ShapeCells(id, angle);
            std::set<std::pair<int, int>> set;
            for (const auto c : cells) set.insert({c.x, c.y});
            auto inShape = [&](float x, float y) {
                return set.count({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))}) != 0;
            };
            int perimeter = 0;
            for (const auto c : cells)
                for (const auto d : {engine::Vec2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    perimeter += set.count({c.x + d.x, c.y + d.y}) ? 0 : 1;

            const std::vector<engine::Vec2> outline = play::art::Outline(cells, inset);
            ASSERT_GE(outline.size(), 4u);
            // Every corner keeps the inset from any cell outside the shape.
            const float r = inset - 1e-3f;
            for (const engine::Vec2 v : outline)
                for (const auto d : {engine::Vec2{r, r}, {-r, r}, {r, -r}, {-r, -r}})
                    EXPECT_TRUE(inShape(v.x + d.x, v.y + d.y)) << "corner (" << v.x << ", " << v.y << ")";
            // One loop round the whole shape, counter-clockwise: the area of the
            // cells shrunk by the inset on every side.
            float area = 0;
            for (size_t i = 0; i < outline.size(); ++i) {
                const engine::Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
                area += (p.x * q.y - q.x * p.y) / 2;
            }
            EXPECT_NEAR(area, static_cast<float>(cells.size()) - static_cast<float>(perimeter) * inset + 4 * inset * inset,
                        1e-3f);
            EXPECT_NE(play::art::HintSvg(id, cells).find(play::art::ShapeColor(id)), std::string::npos);
        }
}

}  // namespace

// A piece picked up frees its cells once: picked up again without being put
// down between (a second finger, a pick-up during its turn), it must not free
// cells another piece has taken meanwhile.
TEST_F(PlayTest, APieceFreesOnlyTheCellsItHolds) {
    ASSERT_NE(StartLevel(0, core::LevelMode::Normal), nullptr);
    BlockPiece& held = *Pieces()[0];
    Drag(Grip(held), Grip(held) + HomeShift(held));
    eng->RunFrames(60);
    const auto& home = Table().Hints[static_cast<size_t>(held.solutionIndex)]->GetGridPositions();
    std::vector<play::Slot*> cells;
    for (const auto cell : home) cells.push_back(Table().GetBoard()->GetSlot(cell.x, cell.y));
    for (play::Slot* slot : cells) ASSERT_TRUE(slot->Occupied());

    held.OnSelect(0, held.GetTransform().Position());
    for (play::Slot* slot : cells) EXPECT_FALSE(slot->Occupied());
    for (play::Slot* slot : cells) slot->SetOccupied(true);  // another piece lands there
    eng->RunFrames(10);
    held.OnSelect(1, held.GetTransform().Position());
    for (play::Slot* slot : cells) EXPECT_TRUE(slot->Occupied()) << "a cell of another piece was freed";
}
