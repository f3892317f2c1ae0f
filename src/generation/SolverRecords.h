#pragma once

namespace tessera::generation {

// A board cell of the solver: row 0 at the bottom, column 0 on the left.
struct Suradnice2D {
    int Row = 0;
    int Col = 0;

    constexpr Suradnice2D() = default;
    constexpr Suradnice2D(int row, int col) : Row(row), Col(col) {}

    friend constexpr bool operator==(const Suradnice2D&, const Suradnice2D&) = default;
};

// One alternative of a move: which shape (by ordinal and by BlockId) in
// which orientation.
struct PCBlockIndexUhla {
    int PCKocky = 0;    // ordinal in the catalogue list as shuffled for this attempt
    int IdKocky = 0;    // BlockId
    int IndexUhla = 0;  // angle index into the shape's grids

    constexpr PCBlockIndexUhla() = default;
    constexpr PCBlockIndexUhla(int _pckocky, int vystIndexKocky, int _indexuhla)
        : PCKocky(_pckocky), IdKocky(vystIndexKocky), IndexUhla(_indexuhla) {}

    friend constexpr bool operator==(const PCBlockIndexUhla&, const PCBlockIndexUhla&) = default;
};

}  // namespace tessera::generation
