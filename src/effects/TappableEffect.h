#pragma once
// A pooled effect that a finger can pop (balloons, bubbles): the touch input
// picks the highest drawing order, never holds it, and calls OnSelect.
#include "effects/PooledObject.h"
#include "core/ISelectable.h"

namespace effects {

class TappableEffect : public PooledObject, public core::ISelectable {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;

    int TouchId() const override { return touchId; }
    void SetTouchId(int id) override { touchId = id; }
    int SortingOrder() const override { return spriteRenderer ? spriteRenderer->sortingOrder : 0; }
    void SetSortingOrder(int order) override {
        if (spriteRenderer) spriteRenderer->sortingOrder = order;
    }
    bool Selected() const override { return false; }
    void OnMove(engine::Vec2) override {}
    void OnDeselect(bool) override {}

private:
    int touchId = 0;
};

}  // namespace effects
