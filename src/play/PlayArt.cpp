#include "play/PlayArt.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "character/PictureArt.h"
#include "generation/BlockShape.h"

namespace play::art {
namespace {

// One per BlockId: bright, each hue well apart from the shapes that share a
// size, so two pieces side by side on the board read as two.
constexpr std::array<const char*, 19> SHAPE_COLORS = {
    "#FFC928",  // O four: yellow
    "#9B5CFF",  // T four: violet
    "#29B6F6",  // I four: sky blue
    "#FF8A24",  // L four: orange
    "#3D6BFF",  // J four: blue
    "#4CCB5A",  // S four: green
    "#FF4D5E",  // Z four: red
    "#FF62B0",  // 6 five: pink
    "#14C8B4",  // I five: teal
    "#E0465F",  // X five: raspberry
    "#A8D63A",  // U five: lime
    "#7B61FF",  // V five: indigo
    "#C57CFF",  // W five: lilac
    "#00A6E0",  // S five: ocean
    "#FF7043",  // Z five: coral
    "#FFB300",  // L five: amber
    "#2FBF71",  // J five: emerald
    "#D94FD0",  // P five: magenta
    "#F4A11A",  // T five: marigold
};

std::string Hex(int r, int g, int b) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    return text;
}

// A shade of the colour: factor below 1 darkens, above 1 lightens towards white.
std::string Shade(const std::string& hex, float factor) {
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b);
    auto apply = [factor](unsigned c) {
        const float v = static_cast<float>(c);
        return static_cast<int>(factor <= 1 ? v * factor : v + (255 - v) * (factor - 1));
    };
    return Hex(apply(r), apply(g), apply(b));
}

std::string Open(float x, float y, float w, float h) { return character::art::SvgOpen(x, y, w, h); }

// Top-left corner of a cell in SVG units (y grows downward there).
std::pair<int, int> Corner(engine::Vec2i cell, int rows) { return {cell.x * CELL, (rows - 1 - cell.y) * CELL}; }

bool Has(const std::set<std::pair<int, int>>& set, int x, int y) { return set.count({x, y}) != 0; }

std::string RoundedRect(int x, int y, int w, int h, int r, const std::string& style) {
    char text[200];
    std::snprintf(text, sizeof text, "<rect x='%d' y='%d' width='%d' height='%d' rx='%d' %s/>", x, y, w, h, r,
                  style.c_str());
    return text;
}

// One rounded square per cell, inset from the cell's edges, in that style.
std::string CellsSvg(const Cells& cells, int inset, int radius, const std::string& style) {
    const engine::Vec2i extent = Extent(cells);
    std::string svg = Open(0, 0, static_cast<float>(extent.x * CELL), static_cast<float>(extent.y * CELL));
    for (const auto cell : cells) {
        const auto [x, y] = Corner(cell, extent.y);
        svg += RoundedRect(x + inset, y + inset, CELL - 2 * inset, CELL - 2 * inset, radius, style);
    }
    return svg + "</svg>";
}

}  // namespace

Cells ShapeCells(int blockId, int angleIndex) {
    const auto shape = tessera::generation::BlockShape::FromCatalogue(blockId, angleIndex);
    Cells cells;
    int minX = 0;
    for (const auto& p : shape.points) minX = std::min(minX, p.x);
    for (const auto& p : shape.points) cells.push_back({p.x - minX, p.y});
    return cells;
}

engine::Vec2i Extent(const Cells& cells) {
    engine::Vec2i extent;
    for (const auto c : cells) extent = {std::max(extent.x, c.x + 1), std::max(extent.y, c.y + 1)};
    return extent;
}

std::string ShapeColor(int blockId) {
    return SHAPE_COLORS[static_cast<size_t>(std::clamp(blockId, 0, static_cast<int>(SHAPE_COLORS.size()) - 1))];
}

std::string PieceSvg(int blockId) {
    const Cells cells = ShapeCells(blockId, 0);
    const engine::Vec2i extent = Extent(cells);
    std::set<std::pair<int, int>> set;
    for (const auto c : cells) set.insert({c.x, c.y});
    const std::string base = ShapeColor(blockId);
    const std::string edge = Shade(base, 0.62f), light = Shade(base, 1.45f), stud = Shade(base, 1.12f);
    // One body per piece, so two pieces of a colour side by side still read as
    // two: each layer is the cells inset by `inset`, joined across the seams
    // between neighbouring cells (and across the middle of a 2 x 2 square).
    auto body = [&](int inset, int radius, const std::string& fill) {
        std::string layer;
        const std::string style = "fill='" + fill + "'";
        const int w = CELL - 2 * inset;
        for (const auto c : cells) {
            const auto [x, y] = Corner(c, extent.y);
            layer += RoundedRect(x + inset, y + inset, w, w, radius, style);
            if (Has(set, c.x + 1, c.y)) layer += RoundedRect(x + CELL / 2, y + inset, CELL, w, 0, style);
            if (Has(set, c.x, c.y + 1)) layer += RoundedRect(x + inset, y - CELL / 2, w, CELL, 0, style);
            if (Has(set, c.x + 1, c.y) && Has(set, c.x, c.y + 1) && Has(set, c.x + 1, c.y + 1))
                layer += RoundedRect(x + CELL / 2, y - CELL / 2, CELL, CELL, 0, style);
        }
        return layer;
    };
    std::string svg = Open(0, 0, static_cast<float>(extent.x * CELL), static_cast<float>(extent.y * CELL));
    svg += body(3, 18, edge);
    svg += body(8, 13, base);
    for (const auto cell : cells) {
        const auto [x, y] = Corner(cell, extent.y);
        // A stud on every cell, lit the same from every side as pieces turn.
        char circle[400];
        std::snprintf(circle, sizeof circle,
                      "<circle cx='%d' cy='%d' r='17' fill='%s' stroke='%s' stroke-width='3' stroke-opacity='0.55'/>"
                      "<circle cx='%d' cy='%d' r='10' fill='none' stroke='%s' stroke-opacity='0.7' stroke-width='3'/>",
                      x + CELL / 2, y + CELL / 2, stud.c_str(), edge.c_str(), x + CELL / 2, y + CELL / 2, light.c_str());
        svg += circle;
    }
    return svg + "</svg>";
}

std::string SilhouetteSvg(const Cells& cells) { return CellsSvg(cells, 3, 16, "fill='#FFFFFF'"); }

std::vector<engine::Vec2> Outline(const Cells& cells, float inset) {
    std::set<std::pair<int, int>> set;
    for (const auto c : cells) set.insert({c.x, c.y});
    // The shape's edges that face no cell, each going round it counter-clockwise,
    // keyed by where they start: a piece has no holes, so they chain into one loop.
    std::map<std::pair<int, int>, std::pair<int, int>> next;
    for (const auto c : cells) {
        if (!Has(set, c.x, c.y - 1)) next[{c.x, c.y}] = {c.x + 1, c.y};
        if (!Has(set, c.x + 1, c.y)) next[{c.x + 1, c.y}] = {c.x + 1, c.y + 1};
        if (!Has(set, c.x, c.y + 1)) next[{c.x + 1, c.y + 1}] = {c.x, c.y + 1};
        if (!Has(set, c.x - 1, c.y)) next[{c.x, c.y + 1}] = {c.x, c.y};
    }
    std::vector<std::pair<int, int>> loop;
    if (next.empty()) return {};
    const auto start = next.begin()->first;
    auto at = start;
    do {
        loop.push_back(at);
        at = next[at];
    } while (at != start && loop.size() <= next.size());
    std::vector<engine::Vec2> outline;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const auto [px, py] = loop[(i + n - 1) % n];
        const auto [x, y] = loop[i];
        const auto [nx, ny] = loop[(i + 1) % n];
        const int inX = x - px, inY = y - py, outX = nx - x, outY = ny - y;
        if (inX == outX && inY == outY) continue;  // no corner here
        // Each edge moves inwards, to its left, by the inset.
        outline.push_back({static_cast<float>(x) + inset * static_cast<float>(-inY - outY),
                           static_cast<float>(y) + inset * static_cast<float>(inX + outX)});
    }
    return outline;
}

std::string HintSvg(int blockId, const Cells& cells) {
    const engine::Vec2i extent = Extent(cells);
    std::string path;
    for (const engine::Vec2 p : Outline(cells, HINT_INSET)) {
        char point[48];
        std::snprintf(point, sizeof point, "%c%.1f %.1f ", path.empty() ? 'M' : 'L', p.x * CELL,
                      (static_cast<float>(extent.y) - p.y) * CELL);
        path += point;
    }
    path += "Z";
    const std::string color = ShapeColor(blockId);
    std::string svg = Open(0, 0, static_cast<float>(extent.x * CELL), static_cast<float>(extent.y * CELL));
    // The white rim keeps the outline clear on a picture of the same colour.
    svg += "<path d='" + path + "' fill='" + color +
           "' fill-opacity='0.5' stroke='#FFFFFF' stroke-width='17' stroke-linejoin='round'/>";
    svg += "<path d='" + path + "' fill='none' stroke='" + color + "' stroke-width='9' stroke-linejoin='round'/>";
    return svg + "</svg>";
}

std::string ClueSvg(int blockId, const Cells& cells) {
    const std::string color = ShapeColor(blockId);
    return CellsSvg(cells, 5, 14,
                    "fill='" + color + "' fill-opacity='0.35' stroke='" + Shade(color, 0.7f) +
                        "' stroke-width='5' stroke-dasharray='14 8'");
}

}  // namespace play::art
