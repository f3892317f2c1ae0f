#pragma once

#include <vector>

namespace tessera::generation {

// Which cells of a width x height grid belong to a picture; column x from the
// left, row y from the bottom. What the solver and stored solutions need of
// a board, without the rest of its template.
struct BoardCells {
    static constexpr int MAX_WIDTH = 15;
    static constexpr int MAX_HEIGHT = 12;

    int width = 0;
    int height = 0;
    std::vector<char> cells;  // width * height entries, index x + y * width

    BoardCells() = default;
    BoardCells(int width, int height) : width(width), height(height), cells(static_cast<std::size_t>(width * height), 0) {}

    bool InGrid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    bool Has(int x, int y) const { return InGrid(x, y) && cells[static_cast<std::size_t>(x + y * width)] != 0; }
    void Set(int x, int y) {
        if (InGrid(x, y)) cells[static_cast<std::size_t>(x + y * width)] = 1;
    }
    int Count() const {
        int count = 0;
        for (char cell : cells) count += cell != 0 ? 1 : 0;
        return count;
    }
};

}  // namespace tessera::generation
