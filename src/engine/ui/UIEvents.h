#pragma once
// UI pointer events and the UI hit test.
//
// Each finger that goes down over the UI is sent to the topmost raycast target under
// it (later siblings and higher canvases are on top); the event goes to the nearest
// component on that object or its parents that implements the handler. A button of
// this game reacts in OnPointerDown: there is no wait for release. Drags go to the
// nearest IDragHandler above the pressed object (sliders, scroll views), and the
// finger's release to the IPointerUpHandler that took the press.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Graphic;

struct PointerEventData {
    int fingerId = 0;
    Vec2 position;       // screen pixels, lower-left origin
    Vec2 delta;          // since the previous event of this finger
    Vec2 pressPosition;  // where the finger went down
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

namespace UI {
// Clears `hits` and fills it with the raycast targets under the screen point,
// topmost first. Reuse the vector: it allocates only when it must grow.
void Raycast(Vec2 screen, std::vector<Graphic*>& hits);
// Is any UI raycast target under this screen point?
bool IsPointerOverUI(Vec2 screen);
}  // namespace UI

}  // namespace engine
