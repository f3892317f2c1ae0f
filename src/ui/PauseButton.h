#pragma once
// The in-game pause button lives in the play area and is picked by the game's
// own touch input, not by the UI, so that a piece lying over it wins: its
// sorting order of -1 is below every piece.
#include "engine/Component.h"
#include "engine/Event.h"
#include "core/ISelectable.h"
#include "ui/TapRate.h"

namespace ui {

class PauseButton : public engine::Component, public core::ISelectable {
public:
    float tapRate = 0.5f;
    engine::GameObject* button = nullptr;  // the visual; configured, not used by code
    engine::Event<> onButtonPressed;
    float lastTime = NO_PRESS_YET;
    int fingerIndex = 0;

    int TouchId() const override { return touchId; }
    void SetTouchId(int id) override { touchId = id; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    // Never held and never placed: the input may always pick it.
    bool Selected() const override { return false; }

    void OnSelect(int touchId, engine::Vec3 worldPosition) override;
    void OnMove(engine::Vec2) override {}
    void OnDeselect(bool) override {}

private:
    int touchId = 0;
    int sortingOrder = -1;
};

}  // namespace ui
