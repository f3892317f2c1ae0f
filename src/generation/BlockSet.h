#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "generation/BoardCells.h"
#include "generation/Blocks.h"
#include "generation/TilingBoard.h"
#include "generation/RandomSource.h"
#include "generation/Move.h"

namespace tessera::generation {

// The tiling solver and its state for one generation: the board, the
// catalogue and the move list. RunAttempt is one bounded depth-first search
// that always covers the first free cell; the game runs one attempt per
// frame until one succeeds.
//
// Nothing is allocated once the set is built: moves live in storage reserved
// for the most pieces the board can hold, shape cells are precomputed per
// orientation, the first free cell is found from the last anchor instead of
// from the board's start, and "is anything left to try" is a running count
// instead of a walk over the move list.
//
// Most placement tests fail (about fifty per placed piece), and while a move
// is the one being tried the board under it does not change. So the attempt
// tests all orientations of the current shape at once and jumps to the first
// that fits, counting one step per orientation passed over, instead of going
// round the loop once per test; the shape cycle and its random draws run
// exactly as before.
class BlockSet {
public:
    static constexpr int MAX_STEPS = 10000;  // an attempt makes at most this + 1 placement tests

    BlockSet(TilingBoard tilingBoard, Blocks blocks);

    // The solver for a board, on the full 12 x 15 grid (rows x columns) with
    // 1 at [y, x] of every cell and the sorted solver catalogue.
    static BlockSet ForBoard(const BoardCells& board);

    const TilingBoard& GetBoard() const { return tilingBoard; }
    const Blocks& GetBlocks() const { return blocks; }
    const MoveStack& GetMoveList() const { return MoveList; }
    std::optional<CellPos> GetCurrentCell() const { return currentCell; }

    // Takes moves from elsewhere (a stored solution) as the solution.
    void SetMoveList(MoveStack moves);

    // One attempt from a clean board with a freshly shuffled catalogue.
    // True when every cell is covered; the move list is then the tiling, in
    // placement order. On failure the move list is empty.
    bool RunAttempt(RandomSource& random);
    // The first orientation of every new move comes from a small generator of
    // the set's own (the hot loop draws without a virtual call), running on
    // from attempt to attempt. The caller seeds it, from its random source:
    // one seed then replays the whole search.
    void SeedMoveDraws(std::uint64_t seed) { moveDraws.Seed(seed); }
    // Placement tests made by the last attempt.
    int StepCount() const { return stepCount; }

    // The single steps of the search, as the attempt uses them.
    bool Fits() const;
    void Put();
    void TakeLast(CellPos anchor);
    void PopMove();
    void PushMove(const Move& move);
    bool NextMove(RandomSource& random);
    bool HasNextMove() const {
        const auto& moves = MoveList.moves;
        return moves.empty() || lowerWithAlternative > 0 || HasAlternative(moves.back());
    }

private:
    // The shape at one ordinal of the current shuffle, as the hot loop needs it.
    struct ShapeAtOrdinal {
        const TilingBoard::Footprint* footprints = nullptr;  // ANGLE_COUNT entries, by angle index
        int orientationCount = 1;                             // LastAngle + 1
        int shapeId = 0;                                      // OutwardId
    };

    const TilingBoard::Footprint& FootprintOf(const Alternative& alternative) const {
        return footprints[static_cast<std::size_t>(alternative.ShapeId)][static_cast<std::size_t>(alternative.Angle)];
    }
    bool HasAlternative(const Move& move) const;
    bool Advance(RandomSource& random);
    void ClearMoves();
    void Shuffle(RandomSource& random);
    void RefreshShapes();
    // Bit i set when orientation i of the shape fits at the anchor.
    unsigned FittingOrientations(CellPos anchor, std::uint64_t taken, const ShapeAtOrdinal& shape) const;
    // The board's window around an anchor, or 0 on a board without windows.
    std::uint64_t TakenAround(CellPos anchor) const;

    TilingBoard tilingBoard;
    Blocks blocks;
    MoveStack MoveList;
    std::optional<CellPos> currentCell;

    std::array<std::array<TilingBoard::Footprint, ANGLE_COUNT>, BLOCK_ID_COUNT> footprints{};
    std::vector<ShapeAtOrdinal> shapes;  // by ordinal, refreshed after every shuffle
    std::vector<std::uint64_t> takenByMove;  // per move, the window cut around its anchor
    // Moves below the last one that still have an alternative. Those moves
    // stand still while the last one is tried, so the count only changes when
    // a move is pushed or removed.
    int lowerWithAlternative = 0;
    SplitMix moveDraws{0};  // the moves' first orientations; see SeedMoveDraws
    int stepCount = 0;
};

}  // namespace tessera::generation
