/*
 * Sets up a level's play area and answers where a released piece may rest. Build first takes the
 * visible bounds from the camera, then makes the board object, has it create its slots and draws
 * the picture under them. Later calls pass hint coverage on to that board, so they do nothing or
 * answer false while there is none. Blocks is the shared list through which the drawing order of
 * the pieces is pulled down, together with the counter in BlockPiece.
 */
#include "play/BlockTable.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/Constants.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/Templates.h"
#include "play/Board.h"
#include "play/BlockHint.h"
#include "play/BlockPiece.h"
#include "character/BoardPicture.h"
#include "play/BlockGame.h"
#include "play/LevelDescription.h"

namespace play {
namespace {

// Wall-clock time for the set-up figures; the game itself never reads it.
double WallSeconds() {
    // The steady clock does not jump when the system time is changed, but its starting point is
    // arbitrary, so only the difference of two readings means anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Bounds are half extents around the origin. With bounds 8 x 5 and a 2 x 1 piece, x stays within
// -6.2 to 6.2 and y within -4.3 to 4.0. The corner tests look at the piece's centre, not its
// edges, and move it in y alone.
engine::Vec3 ClampToTable(engine::Vec3 p, engine::Vec2 bounds, engine::Vec2 size, bool hud, bool pauseButton) {
    const float W = bounds.x, H = bounds.y, w = size.x, h = size.y;
    // Clamp by hand: on a table narrower than the piece the low edge wins, never a crash.
    auto clamp = [](float v, float lo, float hi) { return v > hi ? (hi < lo ? lo : hi) : (v < lo ? lo : v); };
    p.x = clamp(p.x, w / 2 - W + BlockTable::PADDING_LEFT, W - w / 2 - BlockTable::PADDING_RIGHT);
    p.y = clamp(p.y, h / 2 - H + BlockTable::PADDING_BOTTOM, H - h / 2 - BlockTable::PADDING_TOP);
    const engine::Vec2 at{p.x, p.y};
    if (hud) {
        // In that example a piece clamped to (6.2, 4.0) lies in the top right corner and drops to
        // y = 5 - 1.2 - 0.5 = 3.3.
        if (engine::Rect{W - 3, H - 2, 3, 2}.Contains(at)) p.y = H - BlockTable::TOP_RIGHT_AREA_SIZE - h / 2;
        // Tests the position as the line above may have left it, so the order of the two matters
        // on a very low table.
        if (engine::Rect{W - 2, -H, 2.2f, 2.2f}.Contains({p.x, p.y}))
            p.y = BlockTable::BOTTOM_RIGHT_AREA_SIZE - H + h / 2;
    }
    if (pauseButton && engine::Rect{-W, H - 2, 2, 2}.Contains({p.x, p.y}))
        p.y = H - BlockTable::TOP_LEFT_AREA_SIZE - h / 2;
    return p;
}

void BlockTable::Awake() {
    // Release times are game times of this run; a new level starts with none.
    BlockPiece::lastPutDown = BlockPiece::NO_PUT_DOWN;
    Blocks.reserve(32);
    Hints.reserve(32);
}

void BlockTable::Build(const LevelDescription& level, std::string& error) {
    CalculateBounds();
    const double started = WallSeconds();
    auto* boardObject = engine::Templates::Instantiate(boardTemplate);
    auto* blockBoard = boardObject ? boardObject->GetComponent<Board>() : nullptr;
    // Leaving here keeps the board pointer as it was, which the null checks in the other methods
    // rely on.
    if (!blockBoard) {
        error = "no board template is registered at " + boardTemplate;
        return;
    }
    // Configure has to come first: Initialize sizes and fills the slot array from the width,
    // height and cell definitions it copies.
    blockBoard->Configure(level.board);
    blockBoard->Initialize(slotTemplate);
    if (auto* picture = boardObject->GetComponentInChildren<character::BoardPicture>())
        picture->Build(level.board, level.name);
    board = blockBoard;
    buildSeconds = level.readSeconds + (WallSeconds() - started);
}

void BlockTable::CoverSlotsWithHint(const BlockHint& hint) {
    if (!board) return;
    // Cells of the hint without a slot are skipped.
    for (const engine::Vec2i cell : hint.GetGridPositions())
        if (Slot* slot = board->GetSlot(cell.x, cell.y)) slot->SetCoveredWithHint(true);
}

bool BlockTable::IsCoveredWithHints() const { return board && board->IsCoveredWithHints(); }

void BlockTable::FixExceededSortingOrders() {
    // Taking the same amount from every piece keeps their order among themselves. A piece at
    // MAX_SORTING_ORDER lands exactly on SORTING_ORDER_EXCEED_GAP, 10000.
    constexpr int drop = core::Constants::MAX_SORTING_ORDER - SORTING_ORDER_EXCEED_GAP;
    int highest = std::numeric_limits<int>::min();
    for (BlockPiece* piece : Blocks) {
        piece->SetSortingOrder(piece->SortingOrder() - drop);
        highest = std::max(highest, piece->SortingOrder());
    }
    // The shared counter follows the pieces down, so it again equals the order of the topmost one.
    BlockPiece::LastSortingOrder = highest;
}

// The orthographic size is half the visible height, so size 5 at aspect 1.6 gives bounds of 8 x 5.
// Without a main camera the previous bounds stay, and listeners are still told.
void BlockTable::CalculateBounds() {
    if (const engine::Camera* camera = engine::Camera::Main())
        bounds = {camera->orthographicSize * camera->Aspect(), camera->orthographicSize};
    OnBoundsChanged.Invoke(bounds);
}

bool BlockTable::IsHeadUpDisplayActive() const { return game ? game->IsHeadUpDisplayActive : true; }

bool BlockTable::IsPauseWithBackButton() const { return game ? game->IsPauseWithBackButton : false; }

}  // namespace play
