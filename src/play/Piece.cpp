/*
 * Tracks whether a piece is held and its drawing order, and makes it touchable or not through the
 * colliders on its game object.
 */
#include "play/Piece.h"

#include "core/Constants.h"
#include "play/BlockTable.h"

namespace play {

void Piece::OnSelect(int finger, engine::Vec3 /*worldPosition*/) {
    selected = true;
    touchId = finger;
    // The counter is shared: at 10 with an increment of 2, this piece gets 12 and the next one
    // picked 14. Releasing does not lower it.
    LastSortingOrder += sortingOrderIncrement;
    SetSortingOrder(LastSortingOrder);
    if (SortingOrder() > core::Constants::MAX_SORTING_ORDER && table) table->FixExceededSortingOrders();
}

void Piece::OnDeselect(bool /*isTap*/) { selected = false; }

void Piece::SetTouchable(bool touchable) {
    engine::GameObject* go = GetGameObject();
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<engine::Collider2D*>(go->ComponentAt(i))) collider->SetEnabled(touchable);
}

bool Piece::Touchable() const {
    const engine::GameObject* go = GetGameObject();
    // Enabled colliders do not count while the object is inactive in the hierarchy.
    if (!go->ActiveInHierarchy()) return false;
    for (int i = 0; i < go->ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<const engine::Collider2D*>(go->ComponentAt(i)); collider && collider->IsActiveAndEnabled())
            return true;
    return false;
}

}  // namespace play
