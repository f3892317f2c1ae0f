/*
 * Builds a saved picture from a painted grid, or gives none with a reason. Make checks the name
 * and that the cells can be tiled, crops the grid, searches for tilings and then chooses places.
 * The order matters: the tiler works on the cropped cells, and the places are judged with the
 * tilings it found.
 */
#include "menus/PictureMaker.h"

#include <algorithm>

#include "generation/BoardTiler.h"
#include "generation/TileSearch.h"
#include "menus/PicturePlaces.h"

namespace menus {

namespace gen = tessera::generation;

gen::BoardTemplate PictureMaker::Crop(const PaintGrid& grid) {
    // The bounds start inverted. On an empty grid they stay so, the slot loops do not run, and the
    // result is a 1 by 1 board without slots. Cells from x 3 to 6 give width 4, and x 3 becomes 0.
    int minX = PaintGrid::WIDTH, minY = PaintGrid::HEIGHT, maxX = -1, maxY = -1;
    for (int y = 0; y < PaintGrid::HEIGHT; ++y)
        for (int x = 0; x < PaintGrid::WIDTH; ++x)
            if (grid.Has(x, y)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    gen::BoardTemplate board;
    board.width = maxX < 0 ? 1 : maxX - minX + 1;
    board.height = maxY < 0 ? 1 : maxY - minY + 1;
    // Slot order as the template reader makes it: row 0 upward, left to right.
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            if (grid.Has(x, y)) board.slotDefs.push_back({static_cast<int>(board.slotDefs.size()), x - minX, y - minY});
    for (const gen::GridCell& eye : grid.Eyes()) board.picture.eyes.push_back({eye.x - minX, eye.y - minY});
    board.picture.kind = board.picture.eyes.empty() ? "plain" : "character";
    board.picture.color = grid.Color();
    return board;
}

std::optional<SavedPicture> PictureMaker::Make(const PaintGrid& grid, const std::string& name, std::string& why) {
    if (!PictureFile::IsValidName(name)) {
        why = "the name \"" + name + "\" is not one the letter keys make";
        return std::nullopt;
    }
    if (!gen::TileSearch::Check(grid.Cells()).Ready()) {
        why = "the picture cannot be covered with the pieces";
        return std::nullopt;
    }
    SavedPicture picture{name, Crop(grid), {}};
    picture.board.picture.title = name;
    const gen::BoardCells cells = picture.board.Cells();
    // A seed from the cells: the same picture always gets the same tilings.
    std::uint64_t seed = 1469598103934665603ULL;
    for (char c : cells.cells) seed = (seed ^ static_cast<std::uint64_t>(c)) * 1099511628211ULL;
    // The width is mixed in because differently shaped boards can hold the same run of cells, as
    // full blocks of 2 by 4 and 4 by 2 would.
    picture.solutions = tessera::generation::BoardTiler().FindTilings(cells, STORED_SOLUTIONS, seed ^ static_cast<std::uint64_t>(cells.width));
    // A count of 5 tilings needs 5 and a count of 40 needs 16. A count of 0 still needs 1, so an
    // empty set is refused.
    const int need = std::min(PictureFile::MIN_STORED_SOLUTIONS,
                              std::max(1, gen::TileSearch::CountTilings(cells, PictureFile::MIN_STORED_SOLUTIONS)));
    // A small picture may have fewer than 16 tilings: then all of them, as the checker counts.
    if (static_cast<int>(picture.solutions.size()) < need) {
        why = "only " + std::to_string(picture.solutions.size()) + " tilings were found";
        return std::nullopt;
    }
    picture.board.places = PicturePlaces::Choose(picture.board, picture.solutions);
    if (picture.board.places.empty()) {
        why = "no room is left around the picture for its pieces";
        return std::nullopt;
    }
    return picture;
}

}  // namespace menus
