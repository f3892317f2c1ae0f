#include "effects/RaysMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace effects {
namespace {

// The beams on a 1000 x 1000 square, y down, all from its centre: their two
// outer corners, a beam every 30 degrees, each 14 degrees wide. They reach
// past the square and are cut at its edge.
constexpr float SIDE = 1000;
constexpr std::array<std::array<float, 4>, 12> BEAMS = {{
    {1215, 412, 1215, 588}, {1163, 781, 1075, 933}, {933, 1075, 781, 1163}, {588, 1215, 412, 1215},
    {219, 1163, 67, 1075},  {-75, 933, -163, 781},  {-215, 588, -215, 412}, {-163, 219, -75, 67},
    {67, -75, 219, -163},   {412, -215, 588, -215}, {781, -163, 933, -75},  {1075, 67, 1163, 219},
}};
// Shade inside a beam: an ellipse filling the beam's bounding box, bright at
// its centre and clear at its rim.
constexpr engine::Color INNER{1.0f, 246 / 255.0f, 176 / 255.0f, 0.9f};
constexpr engine::Color OUTER{1.0f, 225 / 255.0f, 90 / 255.0f, 0.0f};
// Enough steps that the straight shading between corners follows the ellipse.
constexpr int ALONG = 10, ACROSS = 4;

struct Point {
    float x, y;
};

struct Box {
    float minX, minY, maxX, maxY;
};

engine::Color Shade(Point p, const Box& box) {
    const float rx = (box.maxX - box.minX) / 2, ry = (box.maxY - box.minY) / 2;
    const float dx = (p.x - (box.minX + rx)) / rx, dy = (p.y - (box.minY + ry)) / ry;
    const float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
    return {engine::Lerp(INNER.r, OUTER.r, t), engine::Lerp(INNER.g, OUTER.g, t), engine::Lerp(INNER.b, OUTER.b, t),
            engine::Lerp(INNER.a, OUTER.a, t)};
}

// The part of a convex polygon on the inner side of one edge of the square.
std::vector<Point> ClipEdge(const std::vector<Point>& in, int axis, float limit, bool keepBelow) {
    std::vector<Point> out;
    auto inside = [&](Point p) { return keepBelow ? (axis ? p.y : p.x) <= limit : (axis ? p.y : p.x) >= limit; };
    for (size_t i = 0; i < in.size(); ++i) {
        const Point a = in[i], b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const float va = axis ? a.y : a.x, vb = axis ? b.y : b.x;
            const float t = (limit - va) / (vb - va);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

}  // namespace

std::vector<engine::Vertex> RaysMesh(float size) {
    std::vector<engine::Vertex> mesh;
    const Point centre{SIDE / 2, SIDE / 2};
    auto add = [&](Point p, const Box& box) {
        mesh.push_back({{(p.x / SIDE - 0.5f) * size, (0.5f - p.y / SIDE) * size}, Shade(p, box)});
    };
    for (const auto& beam : BEAMS) {
        const Point b{beam[0], beam[1]}, c{beam[2], beam[3]};
        const Box box{std::min({centre.x, b.x, c.x}), std::min({centre.y, b.y, c.y}), std::max({centre.x, b.x, c.x}),
                      std::max({centre.y, b.y, c.y})};
        // A grid over the beam: `u` from the centre outwards, `v` across.
        auto at = [&](int u, int v) {
            const float fu = static_cast<float>(u) / ALONG, fv = static_cast<float>(v) / ACROSS;
            return Point{centre.x + fu * ((1 - fv) * (b.x - centre.x) + fv * (c.x - centre.x)),
                         centre.y + fu * ((1 - fv) * (b.y - centre.y) + fv * (c.y - centre.y))};
        };
        for (int u = 0; u < ALONG; ++u) {
            for (int v = 0; v < ACROSS; ++v) {
                const std::array<std::vector<Point>, 2> cells = {
                    std::vector<Point>{at(u, v), at(u + 1, v), at(u + 1, v + 1)},
                    std::vector<Point>{at(u, v), at(u + 1, v + 1), at(u, v + 1)}};
                for (std::vector<Point> poly : cells) {
                    poly = ClipEdge(poly, 0, 0, false);
                    poly = ClipEdge(poly, 0, SIDE, true);
                    poly = ClipEdge(poly, 1, 0, false);
                    poly = ClipEdge(poly, 1, SIDE, true);
                    for (size_t i = 1; i + 1 < poly.size(); ++i) {
                        // Clear at every corner is clear all over: nothing to draw.
                        if (std::max({Shade(poly[0], box).a, Shade(poly[i], box).a, Shade(poly[i + 1], box).a}) <= 0)
                            continue;
                        add(poly[0], box);
                        add(poly[i], box);
                        add(poly[i + 1], box);
                    }
                }
            }
        }
    }
    return mesh;
}

}  // namespace effects
