#include "engine/RectFill.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct Span {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};

void BlendSpan(const PixelTarget& target, const Span& span, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    if (span.Empty()) return;
    // The new colour's share and what is left of an old channel value, both
    // divided as the renderer divides, so a pixel looks the same either way.
    const uint32_t keep = 255u - alpha;
    const int rs = target.redShift, gs = target.greenShift, bs = target.blueShift;
    const uint32_t add = ((uint32_t{red} * alpha / 255u) << rs) | ((uint32_t{green} * alpha / 255u) << gs) |
                         ((uint32_t{blue} * alpha / 255u) << bs);
    const uint32_t colours = (0xFFu << rs) | (0xFFu << gs) | (0xFFu << bs);
    // No channel can carry into the next: kept + added stays within 255.
    if (colours == 0x00FFFFFFu && gs == 8) {
        // Red and blue at 0 and 16: both scaled in one multiply, each 16-bit
        // lane divided by 255 exactly ((x + 1 + (x >> 8)) >> 8 for x <= 255 * 255).
        for (int y = span.top; y < span.bottom; ++y) {
            uint32_t* row = target.pixels + static_cast<long>(y) * target.pitch;
            for (int x = span.left; x < span.right; ++x) {
                const uint32_t p = row[x];
                const uint32_t rb = (p & 0x00FF00FFu) * keep, g = (p & 0x0000FF00u) * keep;
                const uint32_t rbKept = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                const uint32_t gKept = ((g + 0x00000100u + ((g >> 8) & 0x00FFFF00u)) >> 8) & 0x0000FF00u;
                row[x] = (p & 0xFF000000u) | ((rbKept | gKept) + add);
            }
        }
        return;
    }
    std::array<uint8_t, 256> kept{};
    for (uint32_t v = 0; v < 256; ++v) kept[v] = static_cast<uint8_t>(v * keep / 255u);
    for (int y = span.top; y < span.bottom; ++y) {
        uint32_t* row = target.pixels + static_cast<long>(y) * target.pitch;
        for (int x = span.left; x < span.right; ++x) {
            const uint32_t p = row[x];
            const uint32_t old = (uint32_t{kept[(p >> rs) & 0xFF]} << rs) | (uint32_t{kept[(p >> gs) & 0xFF]} << gs) |
                                 (uint32_t{kept[(p >> bs) & 0xFF]} << bs);
            row[x] = (p & ~colours) | (old + add);
        }
    }
}

}  // namespace

void BlendRect(const PixelTarget& target, const RectI& rect, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    if (!target.pixels || alpha == 0) return;
    const int clipRight = target.clipRight < 0 ? target.width : std::min(target.clipRight, target.width);
    const int clipBottom = target.clipBottom < 0 ? target.height : std::min(target.clipBottom, target.height);
    const Span s{std::max({rect.x, target.clipLeft, 0}), std::max({rect.y, target.clipTop, 0}),
                 std::min(rect.x + rect.width, clipRight), std::min(rect.y + rect.height, clipBottom)};
    if (s.Empty()) return;
    const Span h{std::max(s.left, target.hiddenLeft), std::max(s.top, target.hiddenTop),
                 std::min(s.right, target.hiddenRight), std::min(s.bottom, target.hiddenBottom)};
    if (h.Empty()) {
        BlendSpan(target, s, red, green, blue, alpha);
        return;
    }
    // Around the hidden part: above, below, left and right of it.
    BlendSpan(target, {s.left, s.top, s.right, h.top}, red, green, blue, alpha);
    BlendSpan(target, {s.left, h.bottom, s.right, s.bottom}, red, green, blue, alpha);
    BlendSpan(target, {s.left, h.top, h.left, h.bottom}, red, green, blue, alpha);
    BlendSpan(target, {h.right, h.top, s.right, h.bottom}, red, green, blue, alpha);
}

}  // namespace engine
