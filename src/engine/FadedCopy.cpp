#include "engine/FadedCopy.h"

#include <algorithm>

namespace engine {

namespace {

// x / 255 in each 16-bit lane (x <= 255 * 255 in each): (x + 1 + (x >> 8)) >> 8.
inline uint32_t Div255Lanes(uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; }
// The same for a green channel multiplied in place (bits 8 to 23).
inline uint32_t Div255Green(uint32_t x) { return ((x + 0x00000100u + ((x >> 8) & 0x00FFFF00u)) >> 8) & 0x0000FF00u; }

// One row: the texel's opacity times the factor, its colour weighted by that,
// then over the pixel (as the renderer blends: c * a / 255 + old * (255 - a) / 255).
void BlendRow(uint32_t* __restrict out, const uint32_t* __restrict in, int count, uint32_t opacity, bool swap) {
    for (int i = 0; i < count; ++i) {
        uint32_t t = in[i];
        const uint32_t a = (t >> 24) * opacity / 255;
        const uint32_t p = out[i], keep = 255 - a;
        if (swap) t = (t & 0xFF00FF00u) | ((t >> 16) & 0xFFu) | ((t & 0xFFu) << 16);
        out[i] = (p & 0xFF000000u) | ((Div255Lanes((t & 0x00FF00FFu) * a) | Div255Green((t & 0x0000FF00u) * a)) +
                                      (Div255Lanes((p & 0x00FF00FFu) * keep) | Div255Green((p & 0x0000FF00u) * keep)));
    }
}

// The same for any channel order.
void BlendRowAnyOrder(uint32_t* out, const uint32_t* in, int count, uint32_t opacity, int rs, int gs, int bs) {
    const uint32_t colours = (0xFFu << rs) | (0xFFu << gs) | (0xFFu << bs);
    for (int i = 0; i < count; ++i) {
        const uint32_t t = in[i], p = out[i];
        const uint32_t a = (t >> 24) * opacity / 255, keep = 255 - a;
        const auto channel = [&](int from, int shift) {
            return (((t >> from) & 0xFF) * a / 255 + ((p >> shift) & 0xFF) * keep / 255) << shift;
        };
        out[i] = (p & ~colours) | channel(16, rs) | channel(8, gs) | channel(0, bs);
    }
}

}  // namespace

void FadedCopy(const PixelTarget& target, const Texels& texels, Vec2i from, const RectI& to, uint8_t opacity) {
    if (!target.pixels || !texels.pixels || opacity == 0) return;
    // Drawn only where the picture has texels, the target has pixels, and the clip lets through.
    const int clipRight = target.clipRight < 0 ? target.width : std::min(target.clipRight, target.width);
    const int clipBottom = target.clipBottom < 0 ? target.height : std::min(target.clipBottom, target.height);
    const int left = std::max({to.x, target.clipLeft, 0, to.x - from.x});
    const int top = std::max({to.y, target.clipTop, 0, to.y - from.y});
    const int right = std::min({to.x + to.width, clipRight, to.x - from.x + texels.width});
    const int bottom = std::min({to.y + to.height, clipBottom, to.y - from.y + texels.height});
    const int rs = target.redShift, gs = target.greenShift, bs = target.blueShift;
    const bool packed = gs == 8 && ((rs == 16 && bs == 0) || (rs == 0 && bs == 16));
    const auto span = [&](int y, int x0, int x1) {
        if (x0 >= x1) return;
        uint32_t* out = target.pixels + static_cast<long>(y) * target.pitch + x0;
        const uint32_t* in = texels.pixels + static_cast<long>(y - to.y + from.y) * texels.pitch + (x0 - to.x + from.x);
        if (packed)
            BlendRow(out, in, x1 - x0, opacity, rs == 0);
        else
            BlendRowAnyOrder(out, in, x1 - x0, opacity, rs, gs, bs);
    };
    const int hiddenLeft = target.hiddenLeft, hiddenRight = target.hiddenRight;
    for (int y = top; y < bottom; ++y) {
        if (y >= target.hiddenTop && y < target.hiddenBottom && hiddenLeft < hiddenRight) {
            span(y, left, std::min(right, hiddenLeft));  // what an opaque picture drawn later covers is left alone
            span(y, std::max(left, hiddenRight), right);
        } else {
            span(y, left, right);
        }
    }
}

}  // namespace engine
