/*
 * Lays out anchored rectangles and places them on screen. Size resolves through the parents up to
 * a canvas or, failing that, the screen; ComputeScreenQuad climbs the same way, then applies Child
 * on the way back down to add position, scale and rotation. The resulting quad answers hit tests
 * and gives clip bounds. No layout is cached here, so a change to an anchor or parent shows in the
 * next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineState.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectI Intersect(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet would give a negative extent: 0..10 and 20..25 give 10 - 20,
    // held at 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 RectTransform::Size() const {
    // A canvas takes its size from the screen, so its own anchors and sizeDelta have no effect.
    if (auto* canvas = GetGameObject()->GetComponent<Canvas>()) return canvas->Size();
    const GameObject* p = GetGameObject()->Parent();
    const RectTransform* parent = p ? p->Rect() : nullptr;
    Vec2 parentSize;
    if (parent) {
        parentSize = parent->Size();
    } else {
        const Vec2i s = State().platform->ScreenSize();
        parentSize = {static_cast<float>(s.x), static_cast<float>(s.y)};
    }
    // With anchors 0 and 1, a sizeDelta of -20 in a 960 wide parent gives 940; with equal anchors,
    // sizeDelta is the whole size.
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ScreenQuad::Center() const {
    // The offset is scaled before it is turned, as the scale acts along the rectangle's own axes.
    const Vec2 offset{(0.5f - pivot.x) * size.x * scale.x, (0.5f - pivot.y) * size.y * scale.y};
    return pivotPoint + Rotate(offset, angle);
}

// A negative scale mirrors the rectangle, but its pixel size stays positive.
Vec2 RectTransform::ScreenQuad::PixelSize() const { return {std::abs(size.x * scale.x), std::abs(size.y * scale.y)}; }

// Undoes the placement in reverse order: turn back, divide by the scale, then move the origin from
// the pivot to the corner. An axis scaled to 0 gives the pivot's coordinate instead of a division
// by zero.
Vec2 RectTransform::ScreenQuad::ToLocal(Vec2 screen) const {
    const Vec2 v = Rotate(screen - pivotPoint, -angle);
    const Vec2 units{scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
    return {units.x + pivot.x * size.x, units.y + pivot.y * size.y};
}

bool RectTransform::ScreenQuad::Contains(Vec2 screen) const {
    const Vec2 p = ToLocal(screen);
    // Half-open, so a point on the edge between two adjoining rectangles belongs to one of them.
    return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

RectI RectTransform::ScreenQuad::Bounds() const {
    const Vec2 c = Center(), s = PixelSize();
    const float r = angle * DEG_TO_RAD, cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
    // Half the extent of the turned box: 100 x 50 at 90 degrees gives about 25 x 50.
    const Vec2 half{(s.x * cs + s.y * sn) * 0.5f, (s.x * sn + s.y * cs) * 0.5f};
    // Rounds outwards so that partly covered pixels stay inside the bounds.
    const int x0 = static_cast<int>(std::floor(c.x - half.x)), y0 = static_cast<int>(std::floor(c.y - half.y));
    const int x1 = static_cast<int>(std::ceil(c.x + half.x)), y1 = static_cast<int>(std::ceil(c.y + half.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform::ScreenQuad RectTransform::ScreenQuad::Child(const RectTransform& child) const {
    // The anchor box inside this rect, in this rect's units from its pivot.
    const Vec2 lowerLeft{-pivot.x * size.x, -pivot.y * size.y};
    const Vec2 boxMin{lowerLeft.x + child.anchorMin.x * size.x, lowerLeft.y + child.anchorMin.y * size.y};
    const Vec2 boxMax{lowerLeft.x + child.anchorMax.x * size.x, lowerLeft.y + child.anchorMax.y * size.y};
    ScreenQuad q;
    // The same rule as in Size; the two must change together.
    q.size = {boxMax.x - boxMin.x + child.sizeDelta.x, boxMax.y - boxMin.y + child.sizeDelta.y};
    q.pivot = child.pivot;
    // Still in the parent's units. In a parent 960 wide with a centred pivot, anchors at 1 and a
    // position of -10 give 480 - 10 = 470, which a scale of 2 turns into 940 pixels.
    const Vec2 local{Lerp(boxMin.x, boxMax.x, child.pivot.x) + child.anchoredPosition.x,
                     Lerp(boxMin.y, boxMax.y, child.pivot.y) + child.anchoredPosition.y};
    q.pivotPoint = pivotPoint + Rotate({local.x * scale.x, local.y * scale.y}, angle);
    const Transform& t = child.GetTransform();
    const Vec3 s = t.LocalScale();
    q.scale = {scale.x * s.x, scale.y * s.y};
    q.angle = angle + t.LocalRotation();
    return q;
}

RectTransform::ScreenQuad RectTransform::CanvasQuad(const Canvas& canvas) {
    const Vec2i screen = State().platform->ScreenSize();
    ScreenQuad q;
    // Size times scale gives back the screen's pixels, so the quad covers the screen around its
    // centre.
    q.size = canvas.Size();
    const float f = canvas.ScaleFactor();
    q.scale = {f, f};
    q.pivotPoint = {screen.x * 0.5f, screen.y * 0.5f};
    return q;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

RectTransform::ScreenQuad RectTransform::ComputeScreenQuad() const {
    const GameObject* g = GetGameObject();
    if (auto* canvas = g->GetComponent<Canvas>()) return CanvasQuad(*canvas);
    // A parent without a rectangle ends the climb, even if a canvas sits higher up.
    const RectTransform* parent = g->Parent() ? g->Parent()->Rect() : nullptr;
    if (!parent) {
        // A loose rectangle: laid out in a screen-sized canvas of its own.
        ScreenQuad screen;
        const Vec2i s = State().platform->ScreenSize();
        screen.size = {static_cast<float>(s.x), static_cast<float>(s.y)};
        screen.pivotPoint = {s.x * 0.5f, s.y * 0.5f};
        // The scale here is 1, so one unit is one pixel.
        return screen.Child(*this);
    }
    return parent->ComputeScreenQuad().Child(*this);
}

void RectTransform::Attached() { EngineAccess::SetRect(*GetGameObject(), this); }
void RectTransform::Detached() {
    // Clears the pointer only if it still names this component, so another rectangle set since
    // then is kept.
    if (GetGameObject()->Rect() == this) EngineAccess::SetRect(*GetGameObject(), nullptr);
}

GameObject* AddRect(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Equal anchors make the anchor box a point, so sizeDelta is the full size; the default pivot
    // puts the rectangle's middle at position.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

}  // namespace engine
