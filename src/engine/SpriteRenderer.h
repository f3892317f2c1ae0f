#pragma once
// A picture in the world: drawn centred on its object's pivot, rotated and scaled
// with it, sorted by layer, then order, then creation.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/Tintable.h"
#include "engine/TextureCache.h"

namespace engine {

enum class SortingLayer { Background = 0, Default = 1, Foreground = 2 };
// "Background", "Default", "Foreground"; anything else is none.
std::optional<SortingLayer> SortingLayerFromName(std::string_view name);

class SpriteRenderer : public Component, public Tintable {
public:
    ImageSource image;         // empty: nothing is drawn
    Vec2 size{1, 1};           // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};    // point of the picture on the object's position (0..1)
    Color color = Color::White();
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    bool flipX = false;
    Rect sourceRect{0, 0, 1, 1};  // part of the picture (sprite sheets), normalised
    // When not empty, drawn instead of the picture: triangles (three corners
    // each) in world units about the object's position, tinted by `color`.
    // Turning them costs nothing, where a big picture at a free angle is slow.
    std::vector<Vertex> mesh;
    // The picture is one colour all over (a flat backdrop): upright, it is
    // drawn from a few texels at any size instead of a screen's worth.
    bool plain = false;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Axis-aligned world bounds of the drawn quad (rotation included).
    Rect WorldBounds() const;

    void Attached() override;
    void Detached() override;

    CachedImage cached;  // the drawing's texture state; engine use
};

}  // namespace engine
