/*
 * Finds the raycast targets under a screen point and routes a finger's events to component
 * handlers. Raycast orders the canvases and Collect walks each one's objects, appending hits from
 * the top down. DispatchUiPointer runs that test on Down alone and keeps the release and drag
 * handlers in the finger's state, so later events reach them even when the finger has left the
 * object. IsPointerOverUI and Down both overwrite uiHits, so its content lasts until the next
 * test.
 */
#include "engine/ui/UIEvents.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The far edges are excluded, so two rectangles that share an edge do not both claim a point on
// it.
bool Inside(const RectI& r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

// Topmost first: children in reverse order before their parent.
void Collect(GameObject& g, const RectTransform::ScreenQuad& quad, bool clipped, RectI clip, Vec2 p,
             std::vector<Graphic*>& hits) {
    if (!g.ActiveSelf()) return;
    // clip is passed by value, so a mask narrows it for this object and its descendants while
    // siblings keep the wider one.
    if (g.GetComponent<RectMask>()) {
        clip = clipped ? Intersect(clip, quad.Bounds()) : quad.Bounds();
        clipped = true;
    }
    // Only a mask prunes the subtree: without one, a child that reaches outside its parent's
    // rectangle can still be hit.
    if (clipped && !Inside(clip, p)) return;
    for (int i = g.ChildCount(); i-- > 0;) {
        GameObject* child = g.Child(i);
        if (RectTransform* r = child->Rect()) Collect(*child, quad.Child(*r), clipped, clip, p, hits);
    }
    for (int i = g.ComponentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(g.ComponentAt(i));
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled() && quad.Contains(p)) {
            hits.push_back(graphic);
            break;
        }
    }
}

template <class H>
Component* FindHandler(GameObject* g) {
    // The object itself is tried before its parents, and a disabled handler is passed over in
    // favour of one further up.
    for (; g; g = g->Parent())
        for (int i = 0; i < g->ComponentCount(); ++i) {
            Component* c = g->ComponentAt(i);
            if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return c;
        }
    return nullptr;
}

FingerState* Finger(EngineState& s, int64_t platformId) {
    for (auto& f : s.fingers)
        if (f.platformId == platformId) return &f;
    return nullptr;
}

}  // namespace

namespace UI {

void Raycast(Vec2 screen, std::vector<Graphic*>& hits) {
    EngineState& s = State();
    hits.clear();
    // Higher canvases first; among equals the later one is on top.
    auto& order = s.canvasList;
    order.assign(s.canvases.begin(), s.canvases.end());
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    // With A and B at order 5 and C at 0, the first group spans i = 0 to j = 1 and is walked B, A;
    // then comes C.
    for (size_t i = 0; i < order.size(); ++i) {
        // stable_sort kept creation order within a sorting order; walk those backwards.
        size_t j = i;
        while (j + 1 < order.size() && order[j + 1]->sortingOrder == order[i]->sortingOrder) ++j;
        for (size_t k = j + 1; k-- > i;) {
            Canvas* c = order[k];
            if (c->IsActiveAndEnabled()) Collect(*c->GetGameObject(), RectTransform::CanvasQuad(*c), false, {}, screen, hits);
        }
        i = j;
    }
}

bool IsPointerOverUI(Vec2 screen) {
    EngineState& s = State();
    Raycast(screen, s.uiHits);
    return !s.uiHits.empty();
}

}  // namespace UI

void EngineState::DispatchUiPointer(const PlatformEvent& e) {
    FingerState* f = Finger(*this, e.fingerId);
    if (!f) return;
    // The delta needs the previous position, so it is taken before lastEventPosition is
    // overwritten.
    PointerEventData data{f->fingerId, e.position, e.position - f->lastEventPosition, f->pressPosition};
    f->lastEventPosition = e.position;
    switch (e.phase) {
        case PointerPhase::Down: {
            UI::Raycast(e.position, uiHits);
            f->pressedOnUi = !uiHits.empty();
            if (uiHits.empty()) return;
            GameObject* top = uiHits.front()->GetGameObject();
            // Release and drag handlers are stored before OnPointerDown runs, so whatever that
            // call changes in the hierarchy does not alter who was chosen.
            f->pointerDown = FindHandler<IPointerUpHandler>(top);
            f->drag = FindHandler<IDragHandler>(top);
            f->dragStarted = false;
            if (Component* c = FindHandler<IPointerDownHandler>(top)) dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(data);
            return;
        }
        case PointerPhase::Move: {
            Component* c = f->drag.Get();
            if (!c || c->IsDestroyed()) return;
            auto* h = dynamic_cast<IDragHandler*>(c);
            // The limit is a squared distance, five pixels: a move of (3, 3) gives 18 and waits,
            // (3, 4) gives 25 and starts the drag. Once started, coming back closer does not end
            // it.
            if (!f->dragStarted) {
                // A small wobble of a finger is still a press, not a drag.
                if ((e.position - f->pressPosition).SqrMagnitude() < 25) return;
                f->dragStarted = true;
                h->OnBeginDrag(data);
                // OnBeginDrag may have removed its own component, so the handle is asked again
                // before h is used.
                if (!f->drag.Get()) return;
            }
            h->OnDrag(data);
            return;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (Component* c = f->pointerDown.Get(); c && !c->IsDestroyed())
                dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(data);
            // A press that stayed within the wobble limit had no OnBeginDrag, so it gets no
            // OnEndDrag either.
            if (Component* c = f->drag.Get(); c && f->dragStarted && !c->IsDestroyed())
                dynamic_cast<IDragHandler*>(c)->OnEndDrag(data);
            f->pointerDown.Reset();
            f->drag.Reset();
            return;
        }
    }
}

}  // namespace engine
