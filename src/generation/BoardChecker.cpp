/*
 * Checks the game's boards against their rules and returns each broken rule as a line of text; an
 * empty list means the board passed. CheckAssets drives the run: it loads each board, passes it to
 * CheckTemplate and CheckSolutions, and ends with CheckSet, which compares the boards with each
 * other. CheckSolutions reads the stored tilings and hands them on to CheckLayout and
 * CheckSettledLayout, which measure sample layouts. The checks share no state, and the sampling
 * ones seed their own random source, so a repeated run on the same data draws the same numbers.
 */
#include "generation/BoardChecker.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "generation/BoardTiler.h"
#include "generation/LayoutOverlap.h"
#include "generation/BlockShape.h"
#include "generation/TileSearch.h"

namespace tessera::generation {


namespace {

// Slack for float rounding, in world units, so that edges meant to coincide count as touching.
constexpr float EPSILON = 1e-4F;

struct Rect {
    float left, bottom, right, top;

    // True when the rectangles cross by more than EPSILON on both axes. Neighbours sharing an edge
    // at x = 2 do not overlap, because 2 < 2 - 0.0001 is false.
    bool Overlaps(const Rect& o) const {
        return left < o.right - EPSILON && o.left < right - EPSILON && bottom < o.top - EPSILON && o.bottom < top - EPSILON;
    }
};

// Extents are half sizes: a center x of 3 with an extent of 1 spans 2 to 4.
Rect PlaceRect(const PlaceDefinition& p) {
    return {p.center.x - p.extents.x, p.center.y - p.extents.y, p.center.x + p.extents.x, p.center.y + p.extents.y};
}

std::string Problem(const std::string& name, const std::string& rule, const std::string& detail) {
    return name + ": " + rule + ": " + detail;
}

std::string Describe(std::size_t index, const Rect& r) {
    return "place " + std::to_string(index) + " [" + std::to_string(r.left) + ", " + std::to_string(r.bottom) + "]-[" +
           std::to_string(r.right) + ", " + std::to_string(r.top) + "]";
}

// Bounding boxes of a level's pieces, in square world units: what the pieces
// need to lie side by side.
float PieceBoxArea(const StoredSolution& solution) {
    // A piece counts with its whole box, gaps included: one that is 3 cells wide and 2 high adds 6
    // cell areas even if it fills only 4. An unknown shape has size 0, 0 and adds nothing.
    float area = 0.0F;
    for (const StoredPiece& piece : solution) {
        const CellOffset size = BlockShape::SizeInCells(piece.blockId, piece.angleIndex);
        area += static_cast<float>(size.x * size.y) * BoardTemplate::BLOCK_SIZE * BoardTemplate::BLOCK_SIZE;
    }
    return area;
}

}  // namespace

std::vector<std::string> BoardChecker::CheckTemplate(const BoardTemplate& board, const std::string& name) {
    std::vector<std::string> problems;
    const BoardCells cells = board.Cells();
    const int count = cells.Count();
    // The catalogue holds only pieces of 4 and 5 cells, so some counts can't be tiled whatever the
    // picture: 11 fails, while 13 is 4 + 4 + 5.
    if (!TileSearch::IsSumOfFoursAndFives(count))
        problems.push_back(Problem(name, "cells are a sum of fours and fives", std::to_string(count) + " cells"));
    if (!TileSearch::IsOneRegion(cells)) problems.push_back(Problem(name, "the picture is one piece", "its cells fall apart"));
    // The search is the costly test, so it runs only when the two before it found nothing. This
    // relies on problems holding nothing but their results here; rules added above this line would
    // also switch the search off.
    if (problems.empty() && BoardTiler().FindTilings(cells, 1, 1).empty())
        problems.push_back(Problem(name, "tileable by the solver catalogue", "no tiling found"));

    const BoardPicture& picture = board.picture;
    if (picture.title.empty()) problems.push_back(Problem(name, "the picture has a title", "the title is empty"));
    if (picture.IsCharacter() && picture.eyes.empty())
        problems.push_back(Problem(name, "characters have eyes", "no eyes given"));
    if (!picture.IsCharacter() && !picture.eyes.empty())
        problems.push_back(Problem(name, "only characters have eyes", "a plain picture with eyes"));
    // Each pair is compared once, so three eyes on one cell give three problems.
    for (std::size_t i = 0; i < picture.eyes.size(); ++i)
        for (std::size_t j = i + 1; j < picture.eyes.size(); ++j)
            if (picture.eyes[i] == picture.eyes[j])
                problems.push_back(Problem(name, "eyes on distinct cells", "eyes " + std::to_string(i) + " and " + std::to_string(j)));

    // With the current paddings the table runs from -8.8 to 8.8 across and from -5.2 to 4.9 up.
    const Rect table{-VIEW_HALF_WIDTH + PADDING_LEFT, -VIEW_HALF_HEIGHT + PADDING_BOTTOM, VIEW_HALF_WIDTH - PADDING_RIGHT,
                     VIEW_HALF_HEIGHT - PADDING_TOP};
    const float halfW = BoardTemplate::BLOCK_SIZE * static_cast<float>(board.width) / 2.0F;
    const float halfH = BoardTemplate::BLOCK_SIZE * static_cast<float>(board.height) / 2.0F;
    // The board is centred on the origin, and its rectangle covers the full grid, so a place may
    // not reach into empty cells at the picture's edge either.
    const Rect picture_{-halfW, -halfH, halfW, halfH};
    // Each corner carries its own rule text, so a problem names the control that is in the way.
    // The first one, for example, spans x -9.6 to -7.6 and y 3.4 to 5.4.
    const struct {
        Rect rect;
        const char* rule;
    } corners[] = {
        {{-VIEW_HALF_WIDTH, VIEW_HALF_HEIGHT - 2.0F, -VIEW_HALF_WIDTH + 2.0F, VIEW_HALF_HEIGHT}, "places avoid the pause button corner"},
        {{VIEW_HALF_WIDTH - 3.0F, VIEW_HALF_HEIGHT - 2.0F, VIEW_HALF_WIDTH, VIEW_HALF_HEIGHT}, "places avoid the top right HUD corner"},
        {{VIEW_HALF_WIDTH - 2.0F, -VIEW_HALF_HEIGHT, VIEW_HALF_WIDTH + 0.2F, -VIEW_HALF_HEIGHT + 2.2F}, "places avoid the bottom right HUD corner"},
    };
    // The tests are independent of each other, so one badly set place can report several problems.
    for (std::size_t i = 0; i < board.places.size(); ++i) {
        const Rect r = PlaceRect(board.places[i]);
        // The slack widens the table here, so a place flush with its edge passes despite rounding.
        if (r.left < table.left - EPSILON || r.right > table.right + EPSILON || r.bottom < table.bottom - EPSILON ||
            r.top > table.top + EPSILON)
            problems.push_back(Problem(name, "places lie inside the table", Describe(i, r)));
        if (r.Overlaps(picture_)) problems.push_back(Problem(name, "places avoid the board", Describe(i, r)));
        for (const auto& corner : corners)
            if (r.Overlaps(corner.rect)) problems.push_back(Problem(name, corner.rule, Describe(i, r)));
        if (r.right - r.left < MIN_PLACE_SIDE - EPSILON || r.top - r.bottom < MIN_PLACE_SIDE - EPSILON)
            problems.push_back(Problem(name, "places hold a square piece", Describe(i, r)));
        // Starting at i + 1 keeps a place from being tested against itself and reports each pair
        // once, under the lower index.
        for (std::size_t j = i + 1; j < board.places.size(); ++j)
            if (r.Overlaps(PlaceRect(board.places[j])))
                problems.push_back(Problem(name, "places do not overlap", Describe(i, r) + " and place " + std::to_string(j)));
    }
    return problems;
}

std::vector<std::string> BoardChecker::CheckSolutions(const BoardTemplate& board, const SolutionFileReader& file,
                                                      const std::string& name) {
    std::string why;
    const auto solutions = file.ReadAll(board.Cells(), why);
    // The rules below all need the tilings, so a file that can't be read yields this one problem
    // and ends the check.
    if (!solutions) return {Problem(name, "stored solutions are exact tilings", why)};
    // Sorting each tiling's pieces before the insert makes the key independent of placement order:
    // the same pieces stored in another order count as one tiling, not two.
    std::set<std::vector<std::array<int, 4>>> distinct;
    for (const StoredSolution& solution : *solutions) {
        std::vector<std::array<int, 4>> key;
        for (const StoredPiece& p : solution) key.push_back({p.row, p.col, p.blockId, p.angleIndex});
        std::sort(key.begin(), key.end());
        distinct.insert(key);
    }
    std::vector<std::string> problems;
    if (static_cast<int>(distinct.size()) < MIN_STORED_SOLUTIONS)
        problems.push_back(Problem(name, "at least 16 distinct stored tilings", std::to_string(distinct.size()) + " found"));
    float placeArea = 0.0F;
    // Extents are half sizes, so the area is 2x times 2y, which gives the factor 4.
    for (const PlaceDefinition& p : board.places) placeArea += 4.0F * p.extents.x * p.extents.y;
    float needed = 0.0F;
    // The tiling with the largest boxes sets the need, since any stored one must find room. Enough
    // area does not prove that the boxes fit; the layout checks below measure that.
    for (const StoredSolution& solution : *solutions) needed = std::max(needed, PieceBoxArea(solution));
    if (placeArea < needed)
        problems.push_back(Problem(name, "places leave room for the pieces",
                                   "places cover " + std::to_string(placeArea) + " square units, the pieces' boxes need " +
                                       std::to_string(needed)));
    // The returned list lives until the loop ends, so its strings can be moved out instead of
    // copied.
    for (auto& p : CheckLayout(board, *solutions, name)) problems.push_back(std::move(p));
    for (auto& p : CheckSettledLayout(board, *solutions, name)) problems.push_back(std::move(p));
    return problems;
}

// The share grows by 1.35 points per cell between its two bounds: 26 cells stay at the floor of
// 0.02, 45 cells allow 0.0135 * 20 = 0.27, and from 71 cells on the cap of 0.62 holds.
double BoardChecker::MaxOverPieces(int cells) { return std::clamp(0.0135 * (cells - 25), 0.02, 0.62); }

// Same form with a gentler slope: 46 cells allow 0.007 * 20 = 0.14, and the cap of 0.32 holds from
// 72 cells on.
double BoardChecker::MaxOverBoard(int cells) { return std::clamp(0.007 * (cells - 26), 0.01, 0.32); }

std::vector<std::string> BoardChecker::CheckLayout(const BoardTemplate& board, const std::vector<StoredSolution>& tilings,
                                                   const std::string& name) {
    // The seed is part of the test: another one samples other layouts, and a board close to a
    // limit could then change its result.
    SeededRandomSource random(20240611);
    const LayoutCounts counts = LayoutOverlap::Measure(board, board.places, tilings, LAYOUT_SAMPLES, random);
    const int cells = board.Cells().Count();
    // Rounds for display only; the comparison uses the exact shares. A share of 0.0204 against a
    // limit of 0.02 therefore fails although both print as 2.0 %.
    const auto percent = [](double share) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
        return std::string(text);
    };
    std::vector<std::string> problems;
    const struct {
        double share, limit;
        const char* rule;
        const char* what;
    } rules[] = {
        {counts.OverPiecesShare(), MaxOverPieces(cells), "places keep the pieces apart", "of the pieces overlap another"},
        {counts.OverBoardShare(), MaxOverBoard(cells), "places keep the pieces off the board", "of the pieces overlap the board"},
        {counts.OffTableShare(), MAX_MOVED_BY_CLAMPING, "places keep the pieces on the table", "of the pieces are moved by clamping"},
    };
    // A share equal to its limit still passes.
    for (const auto& rule : rules)
        if (rule.share > rule.limit)
            problems.push_back(Problem(name, rule.rule, percent(rule.share) + " " + rule.what + ", at most " + percent(rule.limit)));
    return problems;
}

std::vector<std::string> BoardChecker::CheckSettledLayout(const BoardTemplate& board,
                                                          const std::vector<StoredSolution>& tilings,
                                                          const std::string& name, int levels) {
    // Indexed by mode, so the order must match the test for modes 1 and 3 below, which sets the
    // flag for the two hard modes.
    static constexpr const char* MODES[] = {"Normal", "Hard", "NormalTimed", "HardTimed"};
    std::vector<std::string> problems;
    for (int mode = 0; mode < 4; ++mode) {
        // Each mode gets its own seed, so its draws don't depend on how many the modes before it
        // used, and the timed modes sample other levels than their untimed twins.
        SeededRandomSource random(20261224 + static_cast<std::uint64_t>(mode));
        const SettledCounts counts = LayoutOverlap::MeasureSettled(board, tilings, mode == 1 || mode == 3, levels, random);
        const std::string rule = std::string("pieces lie apart at the start (") + MODES[mode] + ")";
        const struct {
            long long count;
            const char* what;
        } found[] = {
            {counts.overPieces, "lie over another piece"},
            {counts.overBoard, "lie over the board"},
            {counts.underPanel, "lie under a display control or off the table"},
            {counts.unsettled, "found no free spot"},
        };
        // Unlike CheckLayout, which allows a share, a single piece is enough to fail here.
        for (const auto& f : found)
            if (f.count > 0)
                problems.push_back(Problem(name, rule,
                                           std::to_string(f.count) + " of " + std::to_string(counts.pieces) + " pieces in " +
                                               std::to_string(counts.levels) + " levels " + f.what));
    }
    return problems;
}

std::vector<std::string> BoardChecker::CheckSet(const std::vector<BoardTemplate>& boards) {
    std::vector<std::string> problems;
    std::set<std::string> titles;
    int characters = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const std::string name = BoardName(static_cast<int>(i));
        // The insert reports false for a title already seen, so the later board is named and the
        // first one is not.
        if (!titles.insert(boards[i].picture.title).second)
            problems.push_back(Problem(name, "one picture per board", "title \"" + boards[i].picture.title + "\" repeats"));
        characters += boards[i].picture.IsCharacter() ? 1 : 0;
        // Only neighbours are compared, and equal counts pass: 40, 40, 44 is fine, while 44, 40
        // reports the second board.
        if (i > 0 && boards[i].Cells().Count() < boards[i - 1].Cells().Count())
            problems.push_back(Problem(name, "difficulty grows with the index", "fewer cells than the board before"));
    }
    // The empty tests here and below guard front and back, which are undefined on an empty list.
    if (!boards.empty() && boards.front().Cells().Count() > 24)
        problems.push_back(Problem(BoardName(0), "the first board has about 4 pieces", std::to_string(boards.front().Cells().Count()) + " cells"));
    // With 4 or 5 cells to a piece, 80 cells make 16 to 20 pieces.
    if (!boards.empty() && boards.back().Cells().Count() < 80)
        problems.push_back(Problem(BoardName(static_cast<int>(boards.size()) - 1), "the last boards have about 18 to 20 pieces",
                                   std::to_string(boards.back().Cells().Count()) + " cells"));
    // Multiplying avoids the rounding of an integer division: of 48 boards, 15 characters fail
    // because 45 < 48, and 16 pass.
    if (characters * 3 < static_cast<int>(boards.size()))
        problems.push_back(Problem("boards", "at least a third are characters", std::to_string(characters) + " characters"));
    return problems;
}

std::vector<std::string> BoardChecker::CheckAssets(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    std::vector<BoardTemplate> boards;
    for (int i = 0; i < BOARD_COUNT; ++i) {
        const std::string name = BoardName(i);
        const auto loaded = LoadBoardTemplate(assets / "boards" / (name + ".json"));
        // A board that doesn't load gets this one problem; its solutions are skipped too, as they
        // can only be read against its cells.
        if (!loaded.board) {
            problems.push_back(Problem(name, "the template reads", loaded.error));
            continue;
        }
        for (auto& p : CheckTemplate(*loaded.board, name)) problems.push_back(std::move(p));
        for (auto& p : CheckSolutions(*loaded.board, SolutionFileReader::FromFile(assets / "solutions" / name), name))
            problems.push_back(std::move(p));
        // Boards with problems are kept as well, so one faulty board doesn't suppress the rules
        // over the whole set.
        boards.push_back(*loaded.board);
    }
    // CheckSet names boards by their position in the list. After a failed load the later boards
    // would move up and be reported under the wrong names, so the set is checked only when
    // complete.
    if (static_cast<int>(boards.size()) == BOARD_COUNT)
        for (auto& p : CheckSet(boards)) problems.push_back(std::move(p));
    return problems;
}

}  // namespace tessera::generation
