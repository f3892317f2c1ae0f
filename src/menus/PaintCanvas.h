#pragma once
// The painter's grid under the finger: turns presses and drags into cells,
// stepping through every cell between two drag events so a quick finger
// leaves no gaps.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIEvents.h"

namespace menus {

class PaintCanvas : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    int columns = 15;
    int rows = 12;
    std::function<void()> onStrokeBegin;
    std::function<void(int x, int y)> onCell;  // column from the left, row from the bottom
    std::function<void()> onStrokeEnd;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    bool CellAt(engine::Vec2 screen, engine::Vec2i& cell) const;

    bool down = false;
    engine::Vec2i last{-1, -1};
};

}  // namespace menus
