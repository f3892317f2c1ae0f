#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "generation/Block.h"
#include "generation/SolverRecords.h"

namespace tessera::generation {

struct TilingCell {
    bool IsActive = true;  // the board has a slot here
    int Value = 0;      // 0 free, k > 0 covered by move k (1-based)
};

// The solver's board. Cells live in one flat array with a frame of blocked
// cells around the grid (left, right and above: shapes never reach below
// their anchor row), so the solver's placement test needs no bound checks
// and reads at most five integers.
class TilingBoard {
public:
    // Precomputed cells of one orientation, as offsets from the anchor cell
    // in the flat array. Four-cell shapes repeat the anchor, so every test
    // reads five cells with no loop and a single branch: whether a shape fits
    // is a coin toss the processor cannot predict, and every branch here used
    // to be a misprediction.
    //
    // The same cells as bits of the window around the anchor (see Window):
    // bit 8 * r + (c + 3) for the cell r rows up and c columns right of it.
    struct Footprint {
        std::array<int, 5> offsets{};
        std::uint64_t window = 1U << 3U;  // the anchor alone
    };

    // cells: numberRow x numberCol values, row 0 first; a cell is active
    // where its value is greater than 0. Throws std::invalid_argument when the
    // sizes disagree or a dimension is not positive.
    TilingBoard(int numberRow, int numberCol, std::span<const int> cells);

    int NumberRow() const { return numberRow; }
    int NumberCol() const { return numberCol; }

    // The cell at (row, col); inactive and empty outside the grid.
    TilingCell Cell(int row, int col) const;

    // First active free cell, rows from 0 upward, columns left to right.
    std::optional<CellPos> FirstFreeCell() const;
    bool AllCovered() const;
    void Clear();
    int ActiveCount() const { return activeCount; }

    // Whether orientation choice.Angle of block fits with its
    // first filled cell on anchor: inside the grid, on active free cells only.
    bool Fits(CellPos anchor, const Block& block, const Alternative& choice) const;
    // Writes ordinal under every square of the shape; 0 erases it. Squares
    // outside the grid are skipped.
    void Put(CellPos anchor, const Block& block, const Alternative& choice,
                                 int ordinal);

    // The solver's allocation-free path. Indices address the flat array.
    int IndexOf(CellPos anchor) const { return (anchor.Row * stride) + anchor.Col + PAD; }
    CellPos CellPosOf(int index) const { return {index / stride, (index % stride) - PAD}; }
    Footprint MakeFootprint(const ShapeGrid& grid) const;
    // First free cell at or after index, -1 when every later cell is covered.
    // Walks the picture's cells only, skipping the frame and the holes.
    int NextFreeIndex(int index) const {
        if (index >= lastIndex) return -1;
        for (int at = activeFrom[static_cast<std::size_t>(index)]; at >= 0; at = activeFrom[static_cast<std::size_t>(at + 1)])
            if (cellValues[static_cast<std::size_t>(at)] == FREE) return at;
        return -1;
    }
    bool IsFree(int anchorIndex, const Footprint& footprint) const {
        const int* at = cellValues.data() + anchorIndex;
        const auto& o = footprint.offsets;
        return (at[o[0]] | at[o[1]] | at[o[2]] | at[o[3]] | at[o[4]]) == FREE;
    }
    void Write(int anchorIndex, const Footprint& footprint, int value) {
        int* at = cellValues.data() + anchorIndex;
        for (int offset : footprint.offsets) at[offset] = value;
    }

    // The same board as one bit per cell, set where the cell is taken
    // (covered, or no cell of the picture): a row of bits per board row,
    // bit col + PAD. Cut around an anchor it tells in one AND whether an
    // orientation fits, so the solver tests all of a shape's orientations
    // from one window. Boards too wide for the bits (never the game's) leave
    // HasWindows false, and the solver keeps to the cell array.
    bool HasWindows() const { return !takenRows.empty(); }
    // Five rows from the anchor's row up, eight columns from three left of
    // the anchor to four right: row r in bits 8 * r to 8 * r + 7. A set bit
    // is a taken cell.
    std::uint64_t Window(CellPos anchor) const {
        const auto* rows = takenRows.data() + anchor.Row;
        const auto shift = static_cast<unsigned>(anchor.Col + PAD - 3);
        return ((rows[0] >> shift) & 0xFFU) | (((rows[1] >> shift) & 0xFFU) << 8U) |
               (((rows[2] >> shift) & 0xFFU) << 16U) | (((rows[3] >> shift) & 0xFFU) << 24U) |
               (((rows[4] >> shift) & 0xFFU) << 32U);
    }
    // Write for the solver, keeping the bits in step: a value other than 0
    // takes the cells, 0 frees them.
    void Place(CellPos anchor, const Footprint& footprint, int value) {
        Write(IndexOf(anchor), footprint, value);
        if (!HasWindows()) return;
        const auto shift = static_cast<unsigned>(anchor.Col + PAD - 3);
        for (unsigned r = 0; r < 5; ++r) {
            const std::uint64_t bits = ((footprint.window >> (8U * r)) & 0xFFU) << shift;
            std::uint64_t& row = takenRows[static_cast<std::size_t>(anchor.Row) + r];
            row = value != FREE ? row | bits : row & ~bits;
        }
    }

private:
    static constexpr int PAD = 4;  // widest reach of a shape beside or above its anchor
    static constexpr int FREE = 0;
    static constexpr int BLOCKED = -1;

    bool InGrid(int row, int col) const { return row >= 0 && row < numberRow && col >= 0 && col < numberCol; }
    void SetTaken(int row, int col, bool taken);

    int numberRow;
    int numberCol;
    int stride;
    int lastIndex;  // one past the last cell of the grid
    int activeCount = 0;
    std::vector<int> cellValues;     // BLOCKED outside the picture, else the move number
    std::vector<int> activeFrom;  // per index, the first active cell at or after it, or -1
    std::vector<std::uint64_t> takenRows;   // numberRow + PAD rows of bits; empty when too wide
    std::vector<std::uint64_t> inactiveRows;  // the same with every cell of the picture free
};

}  // namespace tessera::generation
