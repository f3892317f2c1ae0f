/*
 * Draws triangles in software straight into a 32-bit pixel buffer, blending corner colours and
 * opacity over what is already there. FillTriangles takes the corners three at a time and hands
 * each triple to FillOne, which turns the colours into planes, finds each row's span of covered
 * pixel centres and blends it in fixed point. CanFill guards the channel layout that the blend's
 * masks rely on.
 */
#include "engine/sdl/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

void FillOne(const PixelTarget& t, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Twice the signed area. Its sign follows the winding and cancels out in the plane divisions,
    // so both windings draw; a sliver near zero leaves before anything is divided by it.
    const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (std::abs(area) < 1e-6f) return;
    // Colour as a plane over the triangle: value = base + dx * x + dy * y.
    struct Plane {
        float base, dx, dy;
    };
    // Solves for the plane through three corner values. With corners (0,0), (10,0), (0,10) and
    // values 0, 1, 0 the area is 100, dx is 0.1, dy is 0, and x = 5 reads 0.5.
    auto plane = [&](float va, float vb, float vc) {
        const float dx = ((vb - va) * (c.position.y - a.position.y) - (vc - va) * (b.position.y - a.position.y)) / area;
        const float dy = ((vc - va) * (b.position.x - a.position.x) - (vb - va) * (c.position.x - a.position.x)) / area;
        return Plane{va - dx * a.position.x - dy * a.position.y, dx, dy};
    };
    const Plane red = plane(a.color.r, b.color.r, c.color.r), green = plane(a.color.g, b.color.g, c.color.g),
                blue = plane(a.color.b, b.color.b, c.color.b), alpha = plane(a.color.a, b.color.a, c.color.a);

    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    // A negative right or bottom clip means no limit beyond the target's own edge.
    const int clipRight = t.clipRight < 0 ? t.width : std::min(t.width, t.clipRight);
    const int clipBottom = t.clipBottom < 0 ? t.height : std::min(t.height, t.clipBottom);
    // Takes the rows whose centres lie from top up to, but not including, bottom: 2.5 to 4.5 gives
    // rows 2 and 3.
    const int rowFirst = std::max(std::max(0, t.clipTop), static_cast<int>(std::ceil(top - 0.5f)));
    const int rowEnd = std::min(clipBottom, static_cast<int>(std::ceil(bottom - 0.5f)));
    const Vertex* corner[3] = {&a, &b, &c};
    for (int row = rowFirst; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // The span where the row's centre line crosses the triangle.
        float left = 1e30f, right = -1e30f;
        for (int e = 0; e < 3; ++e) {
            const Vec2 p = corner[e]->position, q = corner[(e + 1) % 3]->position;
            // This also skips level edges, so the division below never has a zero height.
            if ((p.y <= y) == (q.y <= y)) continue;  // half-open in y: a shared corner counts once
            const float x = p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // With no edge crossed, left is still 1e30, which must not reach the integer casts below.
        if (left > right) continue;
        const int first = std::max(std::max(0, t.clipLeft), static_cast<int>(std::ceil(left - 0.5f)));
        const int end = std::min(clipRight, static_cast<int>(std::ceil(right - 0.5f)));
        if (first >= end) continue;
        // The pitch counts pixels, not bytes.
        uint32_t* out = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
        auto span = [&](int from, int to) {
            if (from >= to) return;
            // Fixed point, 16 bits of fraction: channels 0..255, opacity 0..256.
            const float x0 = static_cast<float>(from) + 0.5f;
            // Opacity runs to 256 so that full opacity weighs the old pixel by exactly 0 and the
            // shift by 8 divides evenly.
            auto fixed = [&](const Plane& p, float scale) {
                return std::pair<int32_t, int32_t>{
                    static_cast<int32_t>((p.base + p.dx * x0 + p.dy * y) * scale * 65536.0f),
                    static_cast<int32_t>(p.dx * scale * 65536.0f)};
            };
            auto [r, dr] = fixed(red, 255);
            auto [g, dg] = fixed(green, 255);
            auto [bl, db] = fixed(blue, 255);
            auto [al, da] = fixed(alpha, 256);
            // The loop writes the high channel at 16 and the low one at 0.
            if (t.redShift == 0) {
                // Only the source is swapped, steps included; the pixel read from the target
                // already has its own order.
                std::swap(r, bl);
                std::swap(dr, db);
            }
            for (int x = from; x < to; ++x) {
                // No branch on clear pixels: blending at opacity 0 leaves the pixel as it was.
                const uint32_t opacity = static_cast<uint32_t>(std::clamp(al >> 16, 0, 256));
                auto channel = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v >> 16, 0, 255)); };
                const uint32_t source = (channel(r) << 16) | (channel(g) << 8) | channel(bl);
                const uint32_t d = out[x];
                // Two channels at once: the high and low ones sit 16 bits apart, green between.
                const uint32_t rb = ((source & 0xFF00FFu) * opacity + (d & 0xFF00FFu) * (256 - opacity)) >> 8;
                const uint32_t gr = ((source & 0xFF00u) * opacity + (d & 0xFF00u) * (256 - opacity)) >> 8;
                // The target's top byte is kept, whatever the opacity.
                out[x] = (d & 0xFF000000u) | (rb & 0xFF00FFu) | (gr & 0xFF00u);
                r += dr;
                g += dg;
                bl += db;
                al += da;
            }
        };
        if (row >= t.hiddenTop && row < t.hiddenBottom && t.hiddenLeft < t.hiddenRight) {
            // Covered later by an opaque picture: only what shows either side.
            span(first, std::min(end, t.hiddenLeft));
            // Each span works out its colours afresh from its own start, so the gradient continues
            // correctly past the gap. A row 10..50 with 20..30 hidden draws 10..20 and 30..50.
            span(std::max(first, t.hiddenRight), end);
        } else {
            span(first, end);
        }
    }
}

}  // namespace

bool CanFill(const PixelTarget& target) {
    const bool redBlue = (target.redShift == 16 && target.blueShift == 0) || (target.redShift == 0 && target.blueShift == 16);
    return target.pixels && target.greenShift == 8 && redBlue;
}

void FillTriangles(const PixelTarget& target, const Vertex* corners, size_t count) {
    if (!CanFill(target)) return;
    // One or two leftover corners are ignored; adding to i instead of subtracting from count
    // avoids unsigned wrap-around when count is 0.
    for (size_t i = 0; i + 2 < count; i += 3) FillOne(target, corners[i], corners[i + 1], corners[i + 2]);
}

}  // namespace engine::sdl
