#pragma once
// Turns a painted picture that is ready into a board: cropped to its cells,
// its stored tilings found by the exact-cover tiler the stored solutions of
// the 48 boards come from, and its places chosen around it.
#include <optional>
#include <string>

#include "menus/PaintGrid.h"
#include "menus/PictureFile.h"

namespace menus {

class PictureMaker {
public:
    static constexpr int STORED_SOLUTIONS = 32;

    // None, with why, when the picture cannot be a board (not ready or a bad name).
    static std::optional<SavedPicture> Make(const PaintGrid& grid, const std::string& name, std::string& why);
    // The painted cells moved to the lower left corner of a grid just their size.
    static tessera::generation::BoardTemplate Crop(const PaintGrid& grid);
};

}  // namespace menus
