/*
 * Keeps the pieces' sorting orders in range, announces the visible area and answers display
 * questions from the game.
 */
#include "play/Table.h"

#include <algorithm>
#include <limits>

#include "core/Constants.h"
#include "engine/Camera.h"
#include "play/BlockGame.h"
#include "play/Piece.h"

namespace play {

// Every piece drops by the same amount, so their relative order survives; one at MAX_SORTING_ORDER
// lands on SORTING_ORDER_EXCEED_GAP.
void Table::FixExceededSortingOrders() {
    constexpr int drop = core::Constants::MAX_SORTING_ORDER - SORTING_ORDER_EXCEED_GAP;
    int highest = std::numeric_limits<int>::min();
    for (Piece* piece : PieceList) {
        piece->SetSortingOrder(piece->SortingOrder() - drop);
        highest = std::max(highest, piece->SortingOrder());
    }
    Piece::LastSortingOrder = highest;
}

// Bounds are half the visible width and height. Without a main camera the previous bounds are
// announced again.
void Table::CalculateBounds() {
    if (const engine::Camera* camera = engine::Camera::Main())
        bounds = {camera->orthographicSize * camera->Aspect(), camera->orthographicSize};
    OnBoundsChanged.Invoke(bounds);
}

bool Table::IsHeadUpDisplayActive() const { return game ? game->IsHeadUpDisplayActive : true; }

bool Table::IsPauseWithBackButton() const { return game ? game->IsPauseWithBackButton : false; }

}  // namespace play
