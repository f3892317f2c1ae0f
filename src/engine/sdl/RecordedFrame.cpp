/*
 * Records a frame's draw calls and works out which pixels differ between two recordings. Begin
 * empties a frame and the Add methods append quads or triangles, in drawing order. Comparison then
 * goes call by call at equal positions, so the same calls in another order count as a change.
 * Triangle corners lie in one vector shared by the frame, and each call holds a range of it, which
 * is why the helpers need the frame as well as the call.
 */
#include "engine/sdl/RecordedFrame.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// The clip rectangle counts only when clipping is on; a leftover one on an unclipped command does
// not make it different.
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.source == b.source && a.center == b.center && a.size == b.size &&
           a.angle == b.angle && a.tint == b.tint && a.clip == b.clip && (!a.clip || a.clipRect == b.clipRect);
}

bool SameCall(const RecordedFrame& fa, const RecordedCall& a, const RecordedFrame& fb, const RecordedCall& b) {
    // Equal counts are also what keeps the comparison below inside b's range. The start positions
    // are not compared, since the same triangles may lie elsewhere in the other frame's vector.
    if (a.vertexCount != b.vertexCount) return false;
    if (a.vertexCount == 0) return SameCommand(a.command, b.command);
    return std::equal(fa.vertices.begin() + static_cast<std::ptrdiff_t>(a.firstVertex),
                      fa.vertices.begin() + static_cast<std::ptrdiff_t>(a.firstVertex + a.vertexCount),
                      fb.vertices.begin() + static_cast<std::ptrdiff_t>(b.firstVertex));
}

// Empty rectangles are passed over, or their origin would stretch the result: nothing joined with
// {50, 40, 10, 10} stays that, instead of growing to {0, 0, 60, 50}.
RectI Union(const RectI& a, const RectI& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

size_t CommonLead(const RecordedFrame& a, const RecordedFrame& b) {
    if (!(a.clear == b.clear)) return 0;
    size_t n = 0;
    // Only a's call is tested for being a quad; triangles in b then fail SameCall through their
    // count.
    while (n < a.calls.size() && n < b.calls.size() && a.calls[n].vertexCount == 0 && SameCall(a, a.calls[n], b, b.calls[n]))
        ++n;
    return n;
}

RectI Overlap(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that merely touch share nothing: 0 to 10 and 10 to 20 give x0 = x1 = 10, hence
    // empty.
    return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
}

void RecordedFrame::Begin(Color clearColor) {
    clear = clearColor;
    calls.clear();
    vertices.clear();
}

void RecordedFrame::Add(const DrawCommand& command) { calls.push_back({command, 0, 0}); }

void RecordedFrame::Add(const std::vector<Vertex>& corners) {
    // Rounds down to whole triangles: of 8 corners 6 are kept and the last 2 dropped.
    const size_t count = corners.size() / 3 * 3;
    if (count == 0) return;
    // The size is taken before the insert below, so it is the index of this call's first corner.
    calls.push_back({DrawCommand{}, vertices.size(), count});
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count));
}

bool RecordedFrame::operator==(const RecordedFrame& other) const {
    if (!(clear == other.clear) || calls.size() != other.calls.size()) return false;
    for (size_t i = 0; i < calls.size(); ++i)
        if (!SameCall(*this, calls[i], other, other.calls[i])) return false;
    return true;
}

RectI CallBounds(const RecordedFrame& frame, const RecordedCall& call, Vec2i screen) {
    constexpr float MARGIN = 2;  // smoothing reaches a pixel past the edge
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (call.vertexCount > 0) {
        // Starts inside out, so the first corner sets all four sides.
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (size_t i = call.firstVertex; i < call.firstVertex + call.vertexCount; ++i) {
            const Vec2 p = frame.vertices[i].position;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    } else {
        const DrawCommand& c = call.command;
        Vec2 half = c.size * 0.5f;
        if (c.angle != 0) {
            // Half the size of the upright box around the turned quad. A 100 x 20 quad at 90
            // degrees has half sides 50 and 10, which become about 10 and 50.
            const float a = c.angle * DEG_TO_RAD, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
            half = {half.x * cs + half.y * sn, half.x * sn + half.y * cs};
        }
        x0 = c.center.x - half.x;
        x1 = c.center.x + half.x;
        y0 = c.center.y - half.y;
        y1 = c.center.y + half.y;
    }
    // Rounds outwards on both sides so that no partly covered pixel is lost: 10.5 to 20.5 becomes
    // floor(8.5) = 8 to ceil(22.5) = 23, a width of 15.
    const int left = static_cast<int>(std::floor(x0 - MARGIN)), bottom = static_cast<int>(std::floor(y0 - MARGIN));
    RectI r{left, bottom, static_cast<int>(std::ceil(x1 + MARGIN)) - left, static_cast<int>(std::ceil(y1 + MARGIN)) - bottom};
    // Triangles carry a default command, so only quads have a clip to apply.
    if (call.vertexCount == 0 && call.command.clip) r = Overlap(r, call.command.clipRect);
    return Overlap(r, {0, 0, screen.x, screen.y});
}

RectI ChangedArea(const RecordedFrame& shown, const RecordedFrame& next, Vec2i screen) {
    const RectI whole{0, 0, screen.x, screen.y};
    if (!(shown.clear == next.clear) || shown.calls.size() != next.calls.size()) return whole;
    RectI area;
    for (size_t i = 0; i < next.calls.size(); ++i) {
        const RecordedCall& a = shown.calls[i];
        const RecordedCall& b = next.calls[i];
        if (SameCall(shown, a, next, b)) continue;
        // Both places count: the old one has to be painted over, the new one drawn. A quad moving
        // from 100..110 to 200..210 gives 98..112 and 198..212 with the margin, joined into x 98,
        // width 114.
        area = Union(area, Union(CallBounds(shown, a, screen), CallBounds(next, b, screen)));
    }
    return area;
}

}  // namespace engine::sdl
