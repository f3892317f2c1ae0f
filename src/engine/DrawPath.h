#pragma once
// How the software compositor draws one picture: a plain copy is several
// times cheaper than the renderer's blending, scaling and turning paths, so
// each draw takes the cheapest path that gives the same pixels. The choice is
// made here, from facts alone, and tested alone; the backend only follows it.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

enum class DrawPath {
    Fill,           // a picture of one colour: a filled rectangle
    QuarterTurned,  // whole quarter turns: the picture's turned copy, upright
    Angled,         // a small picture at a free angle: its copy turned to the nearest step
    FadedOnWindow,  // a big picture fading: blended straight into the window's pixels
    CutAround,      // upright, partly hidden by an opaque picture drawn later: only around that part
    SolidMiddle,    // upright, untinted, with an opaque middle: the middle copied, the rim blended
    Copy,           // upright: the renderer's copy
    Turned,         // any other angle: the renderer turns it as it draws
};

// What the choice depends on. `source` is what is being drawn from: the
// picture, or a copy made from it (which has no fast paths of its own).
struct DrawFacts {
    enum class Source { Picture, QuarterCopy, TintedCopy };
    Source source = Source::Picture;
    bool software = false;      // the software renderer, with the picture's pixels readable where noted
    bool readable = false;      // its pixels can be read (turned and tinted copies, blending on the window)
    bool uniform = false;       // every pixel one colour
    bool opaque = false;        // every pixel opaque
    bool solidMiddle = false;   // an opaque rectangle inside
    bool wholePicture = true;   // the whole picture, not a part of it
    bool rectangle = false;     // a filled rectangle, no picture at all
    Vec2i texels;               // the picture's size
    float angle = 0;            // degrees, as drawn from `source`
    Color tint = Color::White();
    Vec2i landed;               // upright: the whole pixels it lands on
    bool cut = false;           // upright at its own size, with a part hidden by a later opaque picture
    // Paths tried for this draw whose copy could not be made.
    bool noQuarterCopy = false, noAngledCopy = false, noFade = false;
};

// Pictures turned from copies: ANGLE_STEPS angles, at most this many texels.
inline constexpr int ANGLE_STEPS = 120;  // 3 degrees apart
// Bigger pictures are turned as they are drawn. A swaying balloon at
// 2560 x 1440 (186 x 372) still fits: turned afresh it cost the completed
// dialog most of its frame.
inline constexpr int ANGLED_MAX_TEXELS = 200 * 400;
// Pictures this big are worth blending straight into the window when they fade.
inline constexpr int BIG_TEXELS = 40000;

// A colour channel (0 to 1) as the renderer's byte.
inline uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The step (0 .. ANGLE_STEPS - 1) nearest to `angle` degrees.
int AngleStep(float angle);
// A fade of the picture's own colours (no colour tint), at some opacity below full.
bool OnlyFaded(const Color& tint);
// Whether a tint held still is worth a copy with it multiplied in: a picture
// drawn from itself, tinted, and not a big fade (blended on the window instead).
bool WantsTintedCopy(const DrawFacts& facts);

DrawPath ChooseDrawPath(const DrawFacts& facts);

}  // namespace engine
