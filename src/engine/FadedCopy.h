#pragma once
// A picture copied texel for texel and faded (its opacity multiplied by one
// factor), blended straight into 32-bit pixels with the software renderer's
// own rounding. The renderer's path for a faded copy is one of its slow ones:
// a full-screen backdrop fading in took it 6.5 ms a frame at 1280 x 720. No
// SDL here, so it is tested alone.
#include <cstdint>

#include "engine/Math.h"
#include "engine/TriangleFill.h"

namespace engine {

// A picture's pixels: ARGB, 8 bits each, rows from the top.
struct Texels {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;
    int height = 0;
};

// The texels from (`from.x`, `from.y`) on, `to.width` x `to.height` of them,
// over the pixels of `to` (both from the TOP-left), each texel's opacity
// multiplied by `opacity`; written only inside the target's clip and outside
// its hidden part.
void FadedCopy(const PixelTarget& target, const Texels& texels, Vec2i from, const RectI& to, uint8_t opacity);

}  // namespace engine
