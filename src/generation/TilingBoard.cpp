/*
 * Keeps a board twice: as a flat array of cell values inside a blocked frame and, where a row fits
 * in 64 bits, as rows of taken bits. The constructor lays out both, with a table leading from an
 * index to the next picture cell. Put and Clear change values and bits together, because a shape
 * may be tested against either. MakeFootprint turns a shape into the offsets and bits for those
 * tests.
 */
#include "generation/TilingBoard.h"

#include <algorithm>
#include <stdexcept>

namespace tessera::generation {

TilingBoard::TilingBoard(int numberRow, int numberCol, std::span<const int> cells)
    : numberRow(numberRow), numberCol(numberCol), stride(numberCol + 2 * PAD) {
    if (numberRow <= 0 || numberCol <= 0) throw std::invalid_argument("TilingBoard: empty grid");
    if (cells.size() != static_cast<std::size_t>(numberRow) * static_cast<std::size_t>(numberCol))
        throw std::invalid_argument("TilingBoard: cell count does not match the grid size");
    lastIndex = IndexOf({numberRow - 1, numberCol - 1}) + 1;
    // With 3 columns the stride is 11, so cell (1, 2) sits at 11 + 2 + 4 = 17. The PAD extra rows
    // let a shape reach past the top row and read BLOCKED there.
    cellValues.assign(static_cast<std::size_t>((numberRow + PAD) * stride), BLOCKED);
    for (int r = 0; r < numberRow; ++r)
        for (int c = 0; c < numberCol; ++c)
            if (cells[static_cast<std::size_t>(r * numberCol + c)] > 0) {
                cellValues[static_cast<std::size_t>(IndexOf({r, c}))] = FREE;
                ++activeCount;
            }
    // A board of the single row 1, 0, 1 has cells at 4 and 6: entries 0 to 4 give 4, entries 5 and
    // 6 give 6, and the extra entry 7 gives -1, which ends NextFreeIndex after the final cell.
    activeFrom.assign(static_cast<std::size_t>(lastIndex) + 1, -1);
    for (int i = lastIndex - 1; i >= 0; --i)
        activeFrom[static_cast<std::size_t>(i)] =
            cellValues[static_cast<std::size_t>(i)] != BLOCKED ? i : activeFrom[static_cast<std::size_t>(i) + 1];
    // Rows of bits, PAD columns of frame on either side and PAD rows above.
    if (stride <= 64) {
        // All bits start taken, so frame and holes block a shape just as covered cells do. The
        // widest board to get here has 56 columns (56 + 2 * 4 = 64).
        inactiveRows.assign(static_cast<std::size_t>(numberRow + PAD), ~std::uint64_t{0});
        for (int r = 0; r < numberRow; ++r)
            for (int c = 0; c < numberCol; ++c)
                if (cellValues[static_cast<std::size_t>(IndexOf({r, c}))] == FREE)
                    inactiveRows[static_cast<std::size_t>(r)] &= ~(std::uint64_t{1} << static_cast<unsigned>(c + PAD));
        takenRows = inactiveRows;
    }
}

void TilingBoard::SetTaken(int row, int col, bool taken) {
    if (!HasWindows()) return;
    const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(col + PAD);
    std::uint64_t& bits = takenRows[static_cast<std::size_t>(row)];
    bits = taken ? bits | bit : bits & ~bit;
}

TilingCell TilingBoard::Cell(int row, int col) const {
    if (!InGrid(row, col)) return {false, 0};
    const int value = cellValues[static_cast<std::size_t>(IndexOf({row, col}))];
    if (value == BLOCKED) return {false, 0};
    return {true, value};
}

std::optional<CellPos> TilingBoard::FirstFreeCell() const {
    const int index = NextFreeIndex(0);
    if (index < 0) return std::nullopt;
    return CellPosOf(index);
}

bool TilingBoard::AllCovered() const { return NextFreeIndex(0) < 0; }

void TilingBoard::Clear() {
    // Only move numbers are reset; BLOCKED is negative and must survive, or holes would become
    // free.
    std::replace_if(cellValues.begin(), cellValues.end(), [](int value) { return value > 0; }, FREE);
    takenRows = inactiveRows;  // same size: copies without allocating
}

bool TilingBoard::Fits(CellPos anchor, const Block& block,
                                        const Alternative& choice) const {
    const ShapeGrid& grid = *block.gridsByAngle.at(static_cast<std::size_t>(choice.Angle));
    const int originCol = anchor.Col - grid.FirstFilledIndex();
    // The bounding box is checked before any cell is read. If the shape's first filled square is
    // in column 1, an anchor in column 0 gives origin -1 and is refused.
    if (anchor.Row < 0 || anchor.Row + grid.rows > numberRow || originCol < 0 || originCol + grid.cols > numberCol)
        return false;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            if (grid.At(r, c) != 0 && cellValues[static_cast<std::size_t>(IndexOf({anchor.Row + r, originCol + c}))] != FREE)
                return false;
    return true;
}

void TilingBoard::Put(CellPos anchor, const Block& block,
                                          const Alternative& choice, int ordinal) {
    const ShapeGrid& grid = *block.gridsByAngle.at(static_cast<std::size_t>(choice.Angle));
    const int originCol = anchor.Col - grid.FirstFilledIndex();
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            if (grid.At(r, c) == 0 || !InGrid(anchor.Row + r, originCol + c)) continue;
            int& cell = cellValues[static_cast<std::size_t>(IndexOf({anchor.Row + r, originCol + c}))];
            // Writing a move into a hole and later erasing it with 0 would leave a free cell
            // there.
            if (cell == BLOCKED) continue;
            cell = ordinal;
            SetTaken(anchor.Row + r, originCol + c, ordinal != FREE);
        }
}

// Offsets use this board's stride, so a footprint suits only boards of the same width. With 10
// columns (stride 18), a square one up and one left of the anchor gets offset 17 and window bit
// 10.
TilingBoard::Footprint TilingBoard::MakeFootprint(const ShapeGrid& grid) const {
    Footprint footprint;  // all offsets 0 (the anchor) until filled
    const int anchorCol = grid.FirstFilledIndex();
    std::size_t count = 0;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            if (grid.At(r, c) != 0 && count < footprint.offsets.size()) {
                footprint.offsets[count++] = (r * stride) + (c - anchorCol);
                // Without the column test a bit would spill into the next row: column +5 of row 0
                // would be bit 8, which stands for column -3 of row 1.
                if (r < 5 && c - anchorCol >= -3 && c - anchorCol <= 4)
                    footprint.window |= std::uint64_t{1} << static_cast<unsigned>(8 * r + (c - anchorCol + 3));
            }
    return footprint;
}

}  // namespace tessera::generation
