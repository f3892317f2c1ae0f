#pragma once

namespace tessera::generation {

// A board cell of the solver: row 0 at the bottom, column 0 on the left.
struct CellPos {
    int Row = 0;
    int Col = 0;

    constexpr CellPos() = default;
    constexpr CellPos(int row, int col) : Row(row), Col(col) {}

    friend constexpr bool operator==(const CellPos&, const CellPos&) = default;
};

// One alternative of a move: which shape (by ordinal and by BlockId) in
// which orientation.
struct Alternative {
    int Ordinal = 0;    // ordinal in the catalogue list as shuffled for this attempt
    int ShapeId = 0;    // BlockId
    int Angle = 0;  // angle index into the shape's grids

    constexpr Alternative() = default;
    constexpr Alternative(int ordinal, int shapeId, int angle)
        : Ordinal(ordinal), ShapeId(shapeId), Angle(angle) {}

    friend constexpr bool operator==(const Alternative&, const Alternative&) = default;
};

}  // namespace tessera::generation
