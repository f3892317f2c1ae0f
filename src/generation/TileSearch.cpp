/*
 * Answers whether a picture can be tiled by recasting it as an exact cover: picture cells become
 * columns, and each place where a shape fits becomes a row. Check runs the tests that need no
 * search first, then builds the cover and solves it. Row numbers double as indices into the list
 * of placements, which is how chosen rows turn back into pieces. CountTilings goes straight to the
 * same cover.
 */
#include "generation/TileSearch.h"

#include "generation/Block.h"
#include "generation/BlockShape.h"
#include "generation/Blocks.h"
#include "generation/ExactCover.h"

namespace tessera::generation {

namespace {

struct At {
    int x, y;
};

// Every place of every orientation, anchored on a cell of the picture: one
// row of the cover per place, in placements' order.
ExactCover Placements(const BoardCells& cells, std::vector<StoredPiece>& placements) {
    // Columns number the picture's cells only, so cells 1, 0, 1 get columns 0, -1, 1 and a hole
    // never asks to be covered.
    std::vector<int> columnOfCell(cells.cells.size(), -1);
    int columns = 0;
    for (std::size_t i = 0; i < cells.cells.size(); ++i)
        if (cells.cells[i] != 0) columnOfCell[i] = columns++;
    ExactCover cover(columns);
    std::vector<int> row;
    for (const Block& block : Blocks::SolverCatalogue().Catalogue)
        for (int angle = 0; angle < static_cast<int>(block.gridsByAngle.size()); ++angle) {
            const BlockShape shape = BlockShape::FromCatalogue(block.OutwardId, angle);
            for (int y = 0; y < cells.height; ++y)
                for (int x = 0; x < cells.width; ++x) {
                    row.clear();
                    for (const CellOffset& p : shape.points) {
                        if (!cells.Has(x + p.x, y + p.y)) break;
                        row.push_back(columnOfCell[static_cast<std::size_t>(x + p.x + (y + p.y) * cells.width)]);
                    }
                    // A square off the picture broke the loop and left the row short. Row and
                    // placement are skipped or added together, or their numbers would drift apart.
                    if (row.size() != shape.points.size()) continue;
                    cover.AddRow(row);
                    placements.push_back({y, x, block.OutwardId, angle});
                }
        }
    return cover;
}

}  // namespace

bool TileSearch::IsOneRegion(const BoardCells& cells) {
    std::vector<char> seen(cells.cells.size(), 0);
    std::vector<At> stack;
    for (int i = 0; i < static_cast<int>(cells.cells.size()) && stack.empty(); ++i)
        if (cells.cells[static_cast<std::size_t>(i)] != 0) stack.push_back({i % cells.width, i / cells.width});
    int reached = 0;
    while (!stack.empty()) {
        const At c = stack.back();
        stack.pop_back();
        // Neighbours are stacked unchecked and may be stacked twice. Has must come first, since it
        // keeps the index into seen in range.
        if (!cells.Has(c.x, c.y) || seen[static_cast<std::size_t>(c.x + c.y * cells.width)] != 0) continue;
        seen[static_cast<std::size_t>(c.x + c.y * cells.width)] = 1;
        ++reached;
        stack.insert(stack.end(), {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}});
    }
    return reached == cells.Count();
}

TileAnswer TileSearch::Check(const BoardCells& cells, const std::atomic<bool>* stop, long long nodeBudget) {
    TileAnswer answer;
    answer.cells = cells.Count();
    const auto refuse = [&](TileAnswer::Reason reason) {
        answer.verdict = TileAnswer::Verdict::NotYet;
        answer.reason = reason;
        return answer;
    };
    if (answer.cells < MIN_CELLS) return refuse(TileAnswer::Reason::TooFewCells);
    if (answer.cells > MAX_CELLS) return refuse(TileAnswer::Reason::TooManyCells);
    if (!IsOneRegion(cells)) return refuse(TileAnswer::Reason::Apart);
    // From 8 to 180 cells only 11 fails here: 8, 9 and 10 are 4+4, 4+5 and 5+5, and from 12 on
    // there is no gap.
    if (!IsSumOfFoursAndFives(answer.cells)) return refuse(TileAnswer::Reason::NoCount);

    std::vector<StoredPiece> placements;
    ExactCover cover = Placements(cells, placements);
    std::vector<int> chosen;
    if (cover.Solve(chosen, nodeBudget, stop)) {
        answer.verdict = TileAnswer::Verdict::Ready;
        for (int r : chosen) answer.tiling.push_back(placements[static_cast<std::size_t>(r)]);
        return answer;
    }
    // Solve also returns false when cut short, so both causes are ruled out before the failure
    // counts as proof. A flag raised just after a finished search still gives Stopped, which loses
    // a proof but never invents one.
    if (stop && stop->load()) {
        answer.verdict = TileAnswer::Verdict::Unsure;
        answer.reason = TileAnswer::Reason::Stopped;
        return answer;
    }
    if (cover.Exhausted()) {
        answer.verdict = TileAnswer::Verdict::Unsure;
        answer.reason = TileAnswer::Reason::GaveUp;
        return answer;
    }
    return refuse(TileAnswer::Reason::NoTiling);
}

int TileSearch::CountTilings(const BoardCells& cells, int limit, long long nodeBudget) {
    std::vector<StoredPiece> placements;
    ExactCover cover = Placements(cells, placements);
    const int found = cover.Count(limit, nodeBudget);
    return cover.Exhausted() ? -1 : found;
}

}  // namespace tessera::generation
