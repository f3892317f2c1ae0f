/*
 * Keeps a frame as an ordered list of draw calls and works out which screen rectangles differ
 * between two such frames. Begin empties the record and the Add methods append in drawing order;
 * triangle corners go into one list shared by the frame, where a call finds its own by first index
 * and count. A call therefore means something only together with its frame. ChangedAreas pairs the
 * calls of both frames, takes the bounds of those that differ and merges these into few
 * rectangles.
 */
#include "engine/RecordedFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The clip rectangle counts only when clipping is on; otherwise a leftover value would make two
// identical pictures look changed.
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.texture == b.texture && a.source == b.source && a.center == b.center && a.size == b.size &&
           a.angle == b.angle && a.tint == b.tint && a.clip == b.clip && (!a.clip || a.clipRect == b.clipRect);
}

// Corners are compared by value, since the same triangles may start at another index in the other
// frame. Equal counts are settled first, which also keeps std::equal within b's corners and a
// picture (count 0) apart from triangles.
bool SameCall(const RecordedFrame& fa, const RecordedCall& a, const RecordedFrame& fb, const RecordedCall& b) {
    if (a.vertexCount != b.vertexCount) return false;
    if (a.vertexCount == 0) return SameCommand(a.command, b.command);
    return std::equal(fa.vertices.begin() + static_cast<std::ptrdiff_t>(a.firstVertex),
                      fa.vertices.begin() + static_cast<std::ptrdiff_t>(a.firstVertex + a.vertexCount),
                      fb.vertices.begin() + static_cast<std::ptrdiff_t>(b.firstVertex));
}

// An empty side yields the other unchanged, so a default RectI can start a running union without
// stretching it to the origin.
RectI Union(const RectI& a, const RectI& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Widened before multiplying; a negative side counts as no area, so two of them cannot make a
// positive one.
long Pixels(const RectI& r) { return r.width > 0 && r.height > 0 ? static_cast<long>(r.width) * r.height : 0; }

}  // namespace

// Stops at the first triangle call even when both frames share it. Different clear colours give 0,
// as the ground under the calls differs.
size_t CommonLead(const RecordedFrame& a, const RecordedFrame& b) {
    if (!(a.clear == b.clear)) return 0;
    size_t n = 0;
    while (n < a.calls.size() && n < b.calls.size() && a.calls[n].vertexCount == 0 && SameCall(a, a.calls[n], b, b.calls[n]))
        ++n;
    return n;
}

// Rectangles that merely touch give the empty RectI: 0..10 and 10..20 leave no width.
RectI Overlap(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
}

// Order is below, above, left, right, without overlap. For w {0, 0, 100, 80} and cut {20, 10, 30,
// 40}: {0, 0, 100, 10}, {0, 50, 100, 30}, {0, 10, 20, 40}, {50, 10, 50, 40}. The cut must lie
// within w, or sizes turn negative.
std::array<RectI, 4> StripsAround(const RectI& w, const RectI& cut) {
    if (cut.width <= 0 || cut.height <= 0) return {w, RectI{}, RectI{}, RectI{}};
    return {RectI{w.x, w.y, w.width, cut.y - w.y},
            RectI{w.x, cut.y + cut.height, w.width, w.y + w.height - (cut.y + cut.height)},
            RectI{w.x, cut.y, cut.x - w.x, cut.height},
            RectI{cut.x + cut.width, cut.y, w.x + w.width - (cut.x + cut.width), cut.height}};
}

void RecordedFrame::Begin(Color clearColor) {
    clear = clearColor;
    calls.clear();
    vertices.clear();
}

void RecordedFrame::Add(const DrawCommand& command) { calls.push_back({command, 0, 0}); }

void RecordedFrame::Add(const std::vector<Vertex>& corners) {
    // Leftover corners are dropped: 8 become 6. Fewer than three record nothing, because a count
    // of 0 would read as a picture.
    const size_t count = corners.size() / 3 * 3;
    if (count == 0) return;
    // Must come before the insert: the list's size at this point is the index of the first new
    // corner.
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
            const float a = c.angle * DEG_TO_RAD, cs = std::abs(std::cos(a)), sn = std::abs(std::sin(a));
            // Half extents of the upright box around the turned quad: 40 x 20 at 90 degrees goes
            // from (20, 10) to (10, 20).
            half = {half.x * cs + half.y * sn, half.x * sn + half.y * cs};
        }
        x0 = c.center.x - half.x;
        x1 = c.center.x + half.x;
        y0 = c.center.y - half.y;
        y1 = c.center.y + half.y;
    }
    // Rounds outward so no touched pixel is lost: 10.4 to 20.2 becomes 8 to 23 with the margin.
    const int left = static_cast<int>(std::floor(x0 - MARGIN)), bottom = static_cast<int>(std::floor(y0 - MARGIN));
    RectI r{left, bottom, static_cast<int>(std::ceil(x1 + MARGIN)) - left, static_cast<int>(std::ceil(y1 + MARGIN)) - bottom};
    if (call.vertexCount == 0 && call.command.clip) r = Overlap(r, call.command.clipRect);
    return Overlap(r, {0, 0, screen.x, screen.y});
}

// Pixels shared by two rectangles are counted twice.
long AreaOf(const std::vector<RectI>& rects) {
    long sum = 0;
    for (const RectI& r : rects) sum += Pixels(r);
    return sum;
}

// Gives no parts for equal frames, the whole screen when the clear colour differs, and otherwise
// at most `most` parts (one if `most` is 0). Parts may still overlap.
std::vector<RectI> ChangedAreas(const RecordedFrame& shown, const RecordedFrame& next, Vec2i screen, size_t most) {
    const RectI whole{0, 0, screen.x, screen.y};
    if (!(shown.clear == next.clear)) return {whole};
    std::vector<RectI> parts;
    auto add = [&](const RectI& r) {
        if (Pixels(r) > 0) parts.push_back(r);
    };
    // Calls alike at both ends are left alone. Between them the calls pair up
    // in order while they draw the same picture (a picture that moved); a call
    // only one frame has (a square that appeared, an eyelid that closed) is
    // drawn where it lies. A pixel no changed call touches sees the same calls
    // in the same order in both frames.
    const size_t n = shown.calls.size(), m = next.calls.size();
    size_t lead = 0, tail = 0;
    while (lead < n && lead < m && SameCall(shown, shown.calls[lead], next, next.calls[lead])) ++lead;
    // Bounded by what the lead left over, so no call is counted at both ends: for A A against A
    // the lead is 1 and the tail 0.
    while (tail < n - lead && tail < m - lead &&
           SameCall(shown, shown.calls[n - 1 - tail], next, next.calls[m - 1 - tail]))
        ++tail;
    size_t i = lead, j = lead;
    while (i < n - tail || j < m - tail) {
        const bool haveBoth = i < n - tail && j < m - tail;
        if (haveBoth && SameCall(shown, shown.calls[i], next, next.calls[j])) {
            ++i;
            ++j;
        } else if (haveBoth && (n - i == m - j || (shown.calls[i].vertexCount == 0 && next.calls[j].vertexCount == 0 &&
                                                   shown.calls[i].command.texture == next.calls[j].command.texture))) {
            // A moving picture's old and new places mostly overlap: one part.
            add(Union(CallBounds(shown, shown.calls[i++], screen), CallBounds(next, next.calls[j++], screen)));
        } else if (i < n - tail && (j >= m - tail || n - i > m - j)) {
            // The shown frame has more calls left, or the next one's are used up: this call is
            // taken as gone, and its old place needs drawing again.
            add(CallBounds(shown, shown.calls[i++], screen));
        } else {
            add(CallBounds(next, next.calls[j++], screen));
        }
        // Far too many pieces: one rectangle around them all is as good.
        if (parts.size() > 4 * most) {
            // The walk goes on after this, so later calls can add further parts.
            RectI all;
            for (const RectI& r : parts) all = Union(all, r);
            parts.assign(1, all);
        }
    }
    // Each part costs a pass over the frame's calls besides its pixels: two
    // parts that their union barely exceeds are cheaper drawn as one.
    constexpr long PASS = 48 * 48;
    while (parts.size() > 1) {
        long bestCost = 0;
        size_t bi = 0, bj = 0;
        bool found = false;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b) {
                // Extra pixels the merged rectangle would draw; negative when the two overlap
                // enough. Two 10 x 10 parts with a gap of 10 between them cost 300 - 200 = 100,
                // well under PASS, and are joined.
                const long cost = Pixels(Union(parts[a], parts[b])) - Pixels(parts[a]) - Pixels(parts[b]);
                if (!found || cost < bestCost) {
                    bestCost = cost;
                    bi = a;
                    bj = b;
                    found = true;
                }
            }
        // Above the limit the cheapest pair is joined whatever it costs; each round removes one
        // part, so the loop ends.
        if (bestCost > PASS && parts.size() <= most) break;
        // bj is greater than bi, so erasing it leaves the merged part in place. Costs are worked
        // out anew next round because that part has grown.
        parts[bi] = Union(parts[bi], parts[bj]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return parts;
}

}  // namespace engine
