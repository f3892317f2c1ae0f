#pragma once
// What the game's touch input can pick in the play area: pieces, the pause
// button, balloons, bubbles and the board picture. The input picks the object
// with the highest sorting order where the finger landed, passing over those
// already held or settling, and then calls OnSelect, any number of OnMove,
// and OnDeselect, with world positions.
#include "engine/Math.h"

namespace core {

class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual int TouchId() const = 0;  // the finger that holds the object
    virtual void SetTouchId(int touchId) = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
    virtual bool Selected() const = 0;  // held, or still settling

    virtual void OnSelect(int touchId, engine::Vec3 worldPosition) = 0;
    virtual void OnMove(engine::Vec2 worldPosition) = 0;
    virtual void OnDeselect(bool isTap) = 0;
};

}  // namespace core
