#pragma once
// An anchored UI rectangle, in canvas units (see Canvas.h), laid out inside its
// parent's rectangle:
//   anchor box  = parent rect scaled by anchorMin..anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = lerp(anchor box corners, pivot) + anchoredPosition
//   rect        = pivot point - pivot * size
// The object's Transform supplies rotation and scale (about the pivot); its
// position is not used by UI objects.
#include <string>

#include "engine/Component.h"

namespace engine {

class Canvas;

// Overlap of two pixel rectangles (empty when they do not meet): nested clip areas.
RectI Intersect(const RectI& a, const RectI& b);

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Stretches over the whole parent (anchors 0..1, no size change).
    void Stretch();
    // Size in canvas units (the rect's own size, before scale).
    Vec2 Size() const;
    // Own rectangle in the parent's space: lower-left corner relative to the
    // parent's pivot point, canvas units, before this object's scale and rotation.
    Rect LocalRect() const;

    // Where this rectangle is on screen: its pivot point in pixels, pixels per
    // canvas unit on each axis (scales included), rotation, and its own size and
    // pivot in canvas units.
    struct ScreenQuad {
        Vec2 pivotPoint;
        Vec2 scale{1, 1};
        float angle = 0;  // degrees
        Vec2 size;        // canvas units
        Vec2 pivot{0.5f, 0.5f};

        Vec2 Center() const;
        Vec2 PixelSize() const;
        // Screen point -> canvas units from the rect's lower-left corner, unrotated.
        Vec2 ToLocal(Vec2 screen) const;
        bool Contains(Vec2 screen) const;
        // Axis-aligned bounds in pixels (for clipping).
        RectI Bounds() const;
        // The quad of a child rectangle laid out inside this one.
        ScreenQuad Child(const RectTransform& child) const;
    };
    // Walks up to the canvas; the frame loop passes quads down instead.
    ScreenQuad ComputeScreenQuad() const;
    static ScreenQuad CanvasQuad(const Canvas& canvas);
    Canvas* GetCanvas() const;

    void Attached() override;
    void Detached() override;
};

// A new object holding only a rectangle: anchored at one point of its
// parent, at position from it, of the given size.
GameObject* AddRect(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);

}  // namespace engine
