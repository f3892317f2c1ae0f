#include "engine/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

// x86-64 always has SSE2; elsewhere the plain loop alone.
#if defined(__SSE2__)
#include <emmintrin.h>
#define TESSERA_FILL_SSE2 1
#else
#define TESSERA_FILL_SSE2 0
#endif

namespace engine {
namespace {

// The four channels in the order their bytes sit in a pixel: low (shift 0),
// green (8), high (16), then opacity. Fixed point, 16 bits of fraction:
// channels 0..255, opacity 0..256.
constexpr int CHANNELS = 4, OPACITY = 3;
// A triangle's rows lie a whole screen row apart in memory, too far for the
// processor to guess: asking for the row this many ahead halves what waiting
// for memory costs.
[[maybe_unused]] constexpr int ROWS_AHEAD = 4;  // used only where SSE2 is

// A span's channels: each one's value at the first pixel and its change from
// one pixel to the next.
struct Ramps {
    int32_t at[CHANNELS];
    int32_t step[CHANNELS];
};

// Blends one pixel at a time; the wide path below gives the same bytes.
void BlendPlain(uint32_t* out, int count, Ramps r) {
    for (int x = 0; x < count; ++x) {
        // No branch on clear pixels: blending at opacity 0 leaves the pixel as it was.
        const uint32_t opacity = static_cast<uint32_t>(std::clamp(r.at[OPACITY] >> 16, 0, 256));
        auto channel = [&](int c) { return static_cast<uint32_t>(std::clamp(r.at[c] >> 16, 0, 255)); };
        const uint32_t source = (channel(2) << 16) | (channel(1) << 8) | channel(0);
        const uint32_t d = out[x];
        // Two channels at once: the high and low ones sit 16 bits apart, green between.
        const uint32_t rb = ((source & 0xFF00FFu) * opacity + (d & 0xFF00FFu) * (256 - opacity)) >> 8;
        const uint32_t gr = ((source & 0xFF00u) * opacity + (d & 0xFF00u) * (256 - opacity)) >> 8;
        out[x] = (d & 0xFF000000u) | (rb & 0xFF00FFu) | (gr & 0xFF00u);
        for (int c = 0; c < CHANNELS; ++c) r.at[c] += r.step[c];
    }
}

#if TESSERA_FILL_SSE2
// A pixel's four channels sit in one register, in the order of its bytes, so
// a span costs one set-up however short it is. Four pixels a step, then one
// at a time; the same integer arithmetic as the plain loop (each product
// fits 16 bits unsigned), so the same bytes. The top byte's lane blends at
// opacity 0, which keeps it exactly.
void BlendWide(uint32_t* out, int count, const Ramps& r) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    const __m128i limit = _mm_setr_epi16(255, 255, 255, 256, 255, 255, 255, 256);
    const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i step = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.step));
    // Two pixels' whole channels (16-bit lanes, clamped) blended over two destination pixels.
    auto blend = [&](__m128i first, __m128i second, __m128i d) {
        const __m128i s =
            _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(second, 16)), zero), limit);
        const __m128i opacity = _mm_and_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF), colourLanes);
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, opacity), _mm_mullo_epi16(d, _mm_sub_epi16(full, opacity)));
        return _mm_srli_epi16(sum, 8);
    };
    __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.at));
    __m128i p1 = _mm_add_epi32(p0, step), p2 = _mm_add_epi32(p1, step), p3 = _mm_add_epi32(p2, step);
    const __m128i step4 = _mm_slli_epi32(step, 2);
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i low = blend(p0, p1, _mm_unpacklo_epi8(d, zero)), high = blend(p2, p3, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
        p0 = _mm_add_epi32(p0, step4);
        p1 = _mm_add_epi32(p1, step4);
        p2 = _mm_add_epi32(p2, step4);
        p3 = _mm_add_epi32(p3, step4);
    }
    for (; x < count; ++x) {
        const __m128i d = _mm_cvtsi32_si128(static_cast<int>(out[x]));
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(blend(p0, p0, _mm_unpacklo_epi8(d, zero)), zero)));
        p0 = _mm_add_epi32(p0, step);
    }
}
#endif

// The first pixel whose centre lies at or right of (or below) `edge`: the
// smallest whole number not under edge - 0.5. Kept inline: the library's
// ceiling is a call, once per row and edge.
int FirstCentreFrom(float edge) {
    const float v = std::clamp(edge - 0.5f, -1e8f, 1e8f);
    const int whole = static_cast<int>(v);
    return whole + (v > static_cast<float>(whole) ? 1 : 0);
}

// A triangle's edge with its upper end first, so two triangles that share it
// find the very same crossings and a pixel on it is drawn by one of them.
struct Edge {
    float top, bottom, x, slope;
};

void FillOne(const PixelTarget& t, const Vertex& a, const Vertex& b, const Vertex& c, FillPath path) {
    const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                       (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (std::abs(area) < 1e-6f) return;
    // Each channel as a plane over the triangle, in fixed point:
    // value = base + dx * x + dy * y.
    struct Plane {
        float base, dx, dy;
    };
    auto plane = [&](float va, float vb, float vc, float scale) {
        const float dx = ((vb - va) * (c.position.y - a.position.y) - (vc - va) * (b.position.y - a.position.y)) / area;
        const float dy = ((vc - va) * (b.position.x - a.position.x) - (vb - va) * (c.position.x - a.position.x)) / area;
        const float k = scale * 65536.0f;
        return Plane{(va - dx * a.position.x - dy * a.position.y) * k, dx * k, dy * k};
    };
    const bool redLow = t.redShift == 0;
    const Plane planes[CHANNELS] = {
        plane(redLow ? a.color.r : a.color.b, redLow ? b.color.r : b.color.b, redLow ? c.color.r : c.color.b, 255),
        plane(a.color.g, b.color.g, c.color.g, 255),
        plane(redLow ? a.color.b : a.color.r, redLow ? b.color.b : b.color.r, redLow ? c.color.b : c.color.r, 255),
        plane(a.color.a, b.color.a, c.color.a, 256)};
    Ramps ramps;
    for (int k = 0; k < CHANNELS; ++k) ramps.step[k] = static_cast<int32_t>(planes[k].dx);

    Edge edges[3];
    const Vertex* corner[3] = {&a, &b, &c};
    for (int e = 0; e < 3; ++e) {
        Vec2 p = corner[e]->position, q = corner[(e + 1) % 3]->position;
        if (q.y < p.y) std::swap(p, q);
        edges[e] = {p.y, q.y, p.x, q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0};
    }

    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    const int clipRight = t.clipRight < 0 ? t.width : std::min(t.width, t.clipRight);
    const int clipBottom = t.clipBottom < 0 ? t.height : std::min(t.height, t.clipBottom);
    const int rowFirst = std::max(std::max(0, t.clipTop), FirstCentreFrom(top));
    const int rowEnd = std::min(clipBottom, FirstCentreFrom(bottom));
    const bool hides = t.hiddenLeft < t.hiddenRight;
    // Rows where the hidden part spans the whole triangle are skipped outright.
    const bool hiddenAcross = hides &&
                              FirstCentreFrom(std::min({a.position.x, b.position.x, c.position.x})) >= t.hiddenLeft &&
                              FirstCentreFrom(std::max({a.position.x, b.position.x, c.position.x})) <= t.hiddenRight;
    for (int row = rowFirst; row < rowEnd; ++row) {
        if (hiddenAcross && row >= t.hiddenTop && row < t.hiddenBottom) {
            row = t.hiddenBottom - 1;
            continue;
        }
        const float y = static_cast<float>(row) + 0.5f;
        // The span where the row's centre line crosses the triangle.
        float left = 1e30f, right = -1e30f;
        for (const Edge& e : edges) {
            if (y < e.top || y >= e.bottom) continue;  // half-open in y: a shared corner counts once
            const float x = e.x + (y - e.top) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int first = std::max(std::max(0, t.clipLeft), FirstCentreFrom(left));
        const int end = std::min(clipRight, FirstCentreFrom(right));
        if (first >= end) continue;
        uint32_t* out = t.pixels + static_cast<ptrdiff_t>(row) * t.pitch;
#if TESSERA_FILL_SSE2
        if (row + ROWS_AHEAD < rowEnd) {
            const uint32_t* ahead = out + static_cast<ptrdiff_t>(ROWS_AHEAD) * t.pitch;
            _mm_prefetch(reinterpret_cast<const char*>(ahead + first), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead + end - 1), _MM_HINT_T0);
        }
#endif
        float rowBase[CHANNELS];
        for (int k = 0; k < CHANNELS; ++k) rowBase[k] = planes[k].base + planes[k].dy * y;
        auto span = [&](int from, int to) {
            if (from >= to) return;
            const float x0 = static_cast<float>(from) + 0.5f;
            for (int k = 0; k < CHANNELS; ++k) ramps.at[k] = static_cast<int32_t>(rowBase[k] + planes[k].dx * x0);
            // Opacity is straight along the span: clear at both ends is clear all along.
            const int64_t last = int64_t{ramps.at[OPACITY]} + int64_t{to - from - 1} * ramps.step[OPACITY];
            if (ramps.at[OPACITY] < 65536 && last < 65536) return;
#if TESSERA_FILL_SSE2
            if (path == FillPath::Fastest) {
                BlendWide(out + from, to - from, ramps);
                return;
            }
#else
            (void)path;
#endif
            BlendPlain(out + from, to - from, ramps);
        };
        if (hides && row >= t.hiddenTop && row < t.hiddenBottom) {
            // Covered later by an opaque picture: only what shows either side.
            span(first, std::min(end, t.hiddenLeft));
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

void FillTriangles(const PixelTarget& target, const Vertex* corners, size_t count, FillPath path) {
    if (!CanFill(target)) return;
    for (size_t i = 0; i + 2 < count; i += 3) FillOne(target, corners[i], corners[i + 1], corners[i + 2], path);
}

}  // namespace engine
