/*
 * Derives the canvas's scale and its size in canvas units from the current screen size, and keeps
 * attached canvases in the engine state's list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Vec2i s = State().platform->ScreenSize();
    // The floor keeps Size from dividing by zero when the screen has no extent.
    return std::max(1e-3f, std::min(s.x / REFERENCE_WIDTH, s.y / REFERENCE_HEIGHT));
}

Vec2 Canvas::Size() const {
    const Vec2i s = State().platform->ScreenSize();
    const float f = ScaleFactor();
    return {s.x / f, s.y / f};
}

void Canvas::Attached() {
    // Children lay themselves out in the canvas's rectangle.
    if (!GetGameObject()->Rect()) GetGameObject()->AddComponent<RectTransform>();
    State().canvases.push_back(this);
}
void Canvas::Detached() { Unregister(State().canvases, this); }

const std::vector<Canvas*>& Canvas::All() { return State().canvases; }

}  // namespace engine
