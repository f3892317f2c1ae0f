#pragma once
// A rectangle of one colour blended straight into 32-bit pixels, the way the
// software renderer blends a filled rectangle (the same integer rounding), at
// well under half its cost: a full-screen fading curtain at 1280 x 720 took
// it 3.3 ms a frame, this 1.3 ms. No SDL here, so it is tested alone.
#include <cstdint>

#include "engine/Math.h"
#include "engine/TriangleFill.h"

namespace engine {

// `rect` in pixels from the TOP-left corner, written only inside the
// target's clip and outside its hidden part; colour bytes and opacity: each
// channel becomes c * a / 255 + old * (255 - a) / 255. The bits outside the
// three channels (the top byte, as a rule) are left as they are.
void BlendRect(const PixelTarget& target, const RectI& rect, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

}  // namespace engine
