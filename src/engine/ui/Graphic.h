#pragma once
// Visible UI elements: images and texts. Both take an opacity tween.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Platform.h"
#include "engine/TextureCache.h"
#include "engine/Tintable.h"
#include "engine/ui/RichText.h"

namespace engine {

class Graphic : public Component, public Tintable {
public:
    Color color = Color::White();
    // Takes part in the UI hit test (and so blocks touches to the world behind it).
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

class Image : public Graphic {
public:
    ImageSource sprite;  // empty: a plain rectangle of `color`
    // Horizontal fill from the left edge (or the right, for a strip read
    // right to left), 0..1 (progress bars).
    float fillAmount = 1;
    bool fillFromRight = false;
    bool preserveAspect = false;
    // The picture's own width / height, used with preserveAspect (0: unknown).
    float spriteAspect = 0;

    CachedImage cached;  // engine use
};

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A label. Supports the rich-text tags <size=N>, <color=#RRGGBB[AA]> and <b> (see
// RichText.h); lines break at '\n' and, with wrap, between words that would pass
// the right edge. Texts are not hit-test targets unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    int fontSize = 32;  // canvas units
    bool bold = false;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = false;
    // A name or number shown as it is (a player's name, a language's own name),
    // not a message: the check for words that pass by the catalogue skips it.
    bool verbatim = false;
    // Shrinks to fit its box (down to a readable floor), then wraps, so a long
    // word of another language stays inside.
    bool fit = true;
    static constexpr float FIT_FLOOR = 0.6f;  // of its size, and never below MIN_FIT_SIZE units
    static constexpr int MIN_FIT_SIZE = 14;

    const std::string& GetText() const { return text; }
    void SetText(std::string t);
    // Size of the laid-out text in canvas units.
    Vec2 PreferredSize();

    // Engine use: the layout in pixels at the canvas's scale.
    struct Piece {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        Color color;
        bool hasColor = false;
        Vec2 offset;  // lower-left corner, pixels, from the text block's upper-left
        Vec2 size;    // pixels
        CachedImage cached;
    };
    // boxWidth wraps the lines when `wrap` is on; with a box height as well,
    // the text is fitted into the box.
    std::vector<Piece>& Layout(float pixelsPerUnit, float boxWidthPixels, float boxHeightPixels = 0);
    Vec2 LayoutSize() const;  // pixels, of the last Layout
    // 0 left, 1 centre, 2 right: the alignment's column, mirrored for a
    // language read right to left.
    int Column() const;
    // Engine use: the pixels per unit to lay the text out at when it is drawn
    // at `drawn`. A scale that has held still for a few frames is taken, so
    // steady text is copied texel for texel; otherwise `usual` (the canvas's),
    // stretched, instead of rasterising the text every frame it animates.
    float LayoutScaleFor(float drawn, float usual);

private:
    void LayOutAt(float pixelsPerUnit, float wrapWidthPixels);

    std::string text;
    std::vector<Piece> pieces;
    float layoutScale = -1;
    float layoutWidth = -1;
    float layoutHeight = -1;
    int layoutKey = -1;  // fontSize, bold, alignment and wrap of the last layout
    Vec2 layoutSize;
    float drawnScale = -1;  // the last scale it was drawn at
    int drawnSteady = 0;    // frames in a row at that scale
};

// Clips the drawing and the hit test of its object's children to its rectangle
// (the viewport of a scroll view). Rotation is not taken into account.
class RectMask : public Component {};

}  // namespace engine
