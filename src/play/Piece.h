#pragma once
// A piece lying on the table: picked up by a finger, dragged, released. The
// drawing order is shared by all pieces so that the piece in hand is on top.
#include "core/BaseComponent.h"
#include "engine/Collider2D.h"
#include "core/ISelectable.h"

namespace play {

class BlockTable;

class Piece : public core::BaseComponent, public core::ISelectable {
public:
    // The highest drawing order handed out so far.
    static inline int LastSortingOrder = 0;

    int sortingOrderIncrement = 2;

    // ISelectable
    int TouchId() const override { return touchId; }
    void SetTouchId(int id) override { touchId = id; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    bool Selected() const override { return selected; }
    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
    void OnMove(engine::Vec2) override {}
    void OnDeselect(bool isTap) override;

    // Where a piece released at position may rest on the table.
    virtual engine::Vec3 GetClampedPosition(engine::Vec3 position) const = 0;
    // World distance from a point to the piece's cells; 0 on them.
    virtual float DistanceTo(engine::Vec2 world) const = 0;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    BlockTable* GetTable() const { return table; }
    // The piece's touch areas, one per cell; the input switches them off at the end.
    void SetTouchable(bool touchable);
    bool Touchable() const;

protected:
    void SetSelected(bool value) { selected = value; }

    BlockTable* table = nullptr;
    int sortingOrder = 0;

private:
    int touchId = 0;
    int id = 0;
    bool selected = false;
};

}  // namespace play
