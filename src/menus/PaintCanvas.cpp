/*
 * Turns pointer events on the grid's rectangle into column and row numbers and hands them to three
 * callbacks. A press opens a stroke, drags report the cells passed, and the lift closes it. The
 * last reported cell is kept between events, with -1 meaning that there is none to draw a line
 * from.
 */
#include "menus/PaintCanvas.h"

#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace menus {

bool PaintCanvas::CellAt(engine::Vec2 screen, engine::Vec2i& cell) const {
    const engine::RectTransform* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const auto quad = rect->ComputeScreenQuad();
    const engine::Vec2 local = quad.ToLocal(screen);
    const engine::Vec2 size = quad.size;
    // The far edges count as outside, so the indices below stay under columns and rows.
    if (local.x < 0 || local.y < 0 || local.x >= size.x || local.y >= size.y) return false;
    cell = {static_cast<int>(local.x / size.x * static_cast<float>(columns)),
            static_cast<int>(local.y / size.y * static_cast<float>(rows))};
    return true;
}

void PaintCanvas::OnPointerDown(const engine::PointerEventData& e) {
    down = true;
    // The stroke begins even when the press hits no cell, and always before its first onCell.
    if (onStrokeBegin) onStrokeBegin();
    last = {-1, -1};
    engine::Vec2i cell;
    if (CellAt(e.position, cell)) {
        last = cell;
        if (onCell) onCell(cell.x, cell.y);
    }
}

void PaintCanvas::OnDrag(const engine::PointerEventData& e) {
    if (!down) return;
    engine::Vec2i cell;
    if (!CellAt(e.position, cell)) {
        // Forgetting the cell stops a line being drawn across the grid when the finger comes back
        // in elsewhere.
        last = {-1, -1};
        return;
    }
    if (last.x < 0) {
        last = cell;
        if (onCell) onCell(cell.x, cell.y);
        return;
    }
    // Every cell on the line from the last one, so no cell is jumped over.
    const int steps = std::max(std::abs(cell.x - last.x), std::abs(cell.y - last.y));
    // From (2, 3) to (5, 4) there are 3 steps: (3, 3), (4, 4), (5, 4). The start was already
    // reported, and staying in one cell gives 0 steps, so nothing is divided by zero.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(std::lround(static_cast<float>(last.x) + t * static_cast<float>(cell.x - last.x)));
        const int y = static_cast<int>(std::lround(static_cast<float>(last.y) + t * static_cast<float>(cell.y - last.y)));
        if (onCell) onCell(x, y);
    }
    last = cell;
}

void PaintCanvas::OnPointerUp(const engine::PointerEventData&) {
    if (!down) return;
    down = false;
    if (onStrokeEnd) onStrokeEnd();
}

}  // namespace menus
