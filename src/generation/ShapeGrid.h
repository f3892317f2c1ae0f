#pragma once

#include <array>
#include <string_view>

namespace tessera::generation {

// One orientation of a shape: an integer grid [row, column], row 0 at the
// bottom, 1 where the shape has a square. Grids are tight, so row 0 always
// holds a square; the largest grid of the game is 3 x 3.
struct ShapeGrid {
    static constexpr int MAX_CELLS = 9;

    int rows = 0;
    int cols = 0;
    std::array<int, MAX_CELLS> cells{};

    constexpr int At(int row, int col) const { return cells[static_cast<std::size_t>(row * cols + col)]; }

    constexpr int FilledCount() const {
        int count = 0;
        for (int i = 0; i < rows * cols; ++i) count += cells[static_cast<std::size_t>(i)];
        return count;
    }

    // Column of the first filled cell of row 0: the cell the solver puts on
    // the first free board cell.
    constexpr int FirstFilledIndex() const {
        for (int i = 0; i < rows * cols; ++i)
            if (cells[static_cast<std::size_t>(i)] != 0) return i;
        return -1;
    }

    friend constexpr bool operator==(const ShapeGrid&, const ShapeGrid&) = default;
};

// Builds a grid from rows written bottom row first, separated by '/', with
// X for a square and '.' for none ("XXX/.X." is a T standing on its bar).
// Written this way so the source reads like the catalogue table.
consteval ShapeGrid MakeGrid(std::string_view rowsBottomFirst) {
    ShapeGrid grid;
    int col = 0;
    int count = 0;
    for (char ch : rowsBottomFirst) {
        if (ch == '/') {
            if (grid.rows == 0) grid.cols = col;
            if (col != grid.cols) throw "ragged shape grid";
            ++grid.rows;
            col = 0;
            continue;
        }
        if (ch != 'X' && ch != '.') throw "bad shape grid character";
        if (count >= ShapeGrid::MAX_CELLS) throw "shape grid too large";
        grid.cells[static_cast<std::size_t>(count++)] = ch == 'X' ? 1 : 0;
        ++col;
    }
    if (grid.rows == 0) grid.cols = col;
    if (col != grid.cols) throw "ragged shape grid";
    ++grid.rows;
    return grid;
}

}  // namespace tessera::generation
