#pragma once

#include <string>
#include <vector>

#include "generation/TilingBoard.h"

namespace tessera::generation::testing {

// A solver board drawn as text, top row first, 'X' for a cell: the way board
// masks are written, so fixtures read like pictures.
inline TilingBoard BoardFromMask(const std::vector<std::string>& rowsTopFirst) {
    const int rows = static_cast<int>(rowsTopFirst.size());
    const int cols = rows == 0 ? 0 : static_cast<int>(rowsTopFirst.front().size());
    std::vector<int> cells(static_cast<std::size_t>(rows * cols), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            cells[static_cast<std::size_t>(r * cols + c)] =
                rowsTopFirst[static_cast<std::size_t>(rows - 1 - r)][static_cast<std::size_t>(c)] == 'X' ? 1 : 0;
    return TilingBoard(rows, cols, cells);
}

}  // namespace tessera::generation::testing
