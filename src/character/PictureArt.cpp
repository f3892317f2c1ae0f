/*
 * Builds SVG text for a board: helpers in the unnamed namespace return fragments, and the public
 * functions join them between an opening and a closing tag. Whole-board drawings open with
 * OpenBoard, so they share one size and origin and line up when stacked; the single eye parts use
 * a small view box centred on zero instead. Board rows count upward and SVG counts downward, so y
 * is flipped wherever cells become SVG units. No state is kept between calls.
 */
#include "character/PictureArt.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

namespace character::art {
namespace {

using tessera::generation::PictureFeature;
using tessera::generation::WorldPoint;

// One decimal is a tenth of an SVG unit: 4.48 is written as 4.5.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

float Width(const Board& b) { return static_cast<float>(b.width * CELL); }
float Height(const Board& b) { return static_cast<float>(b.height * CELL); }

// The view box starts at minus the margin, so the grid's corner stays at 0,0 and cell arithmetic
// needs no offset. A board of 5 by 5 cells gives -12 -12 424 424.
std::string OpenBoard(const Board& b) {
    const float m = BOARD_MARGIN;
    return SvgOpen(-m, -m, Width(b) + 2 * m, Height(b) + 2 * m);
}

// Cells to SVG units: x right, y down from the top of the grid.
std::pair<float, float> ToSvg(const Board& b, WorldPoint p) {
    // With height 5, the point (2, 1) becomes (160, 320).
    return {p.x * CELL, (static_cast<float>(b.height) - p.y) * CELL};
}

bool Has(const std::set<std::pair<int, int>>& set, int x, int y) { return set.count({x, y}) != 0; }

std::string CellsBody(const Board& b, const std::string& fill) {
    std::string svg;
    for (const auto& def : b.slotDefs) {
        // A rect is placed by its top left corner, hence the extra 1: with height 5, row 0 gets y
        // = (5 - 1 - 0) * 80 = 320.
        const int x = def.x * CELL, y = (b.height - 1 - def.y) * CELL;
        // A hair wider than the cell, so neighbouring cells meet without seams.
        svg += "<rect x='" + std::to_string(x - 1) + "' y='" + std::to_string(y - 1) + "' width='" +
               std::to_string(CELL + 2) + "' height='" + std::to_string(CELL + 2) + "' fill='" + fill + "'/>";
    }
    return svg;
}

// Shades laid over the colour, so one picture reads in every colour of the cycle.
std::string ToneStyle(const std::string& tone, bool stroke) {
    // A tone other than light or deep gets black at 0.26.
    const char* colour = tone == "light" ? "#FFFFFF" : (tone == "deep" ? "#1E1434" : "#000000");
    const char* alpha = tone == "light" ? "0.5" : (tone == "deep" ? "0.62" : "0.26");
    if (stroke)
        return std::string("fill='none' stroke='") + colour + "' stroke-opacity='" + alpha +
               "' stroke-linecap='round' stroke-linejoin='round'";
    return std::string("fill='") + colour + "' fill-opacity='" + alpha + "'";
}

// Writes one element per feature, chosen by shape; a shape not named here becomes a filled
// polygon. Radius and width are in cells. The caller must supply at least one point for a circle
// or ellipse, its centre, and three for a rect, whose points 0 and 2 are opposite corners.
std::string FeatureBody(const Board& b, const PictureFeature& f) {
    const bool line = f.shape == "line";
    const std::string style = ToneStyle(f.tone, line);
    if (f.shape == "circle" || f.shape == "ellipse") {
        const auto [x, y] = ToSvg(b, f.points[0]);
        return "<ellipse cx='" + Num(x) + "' cy='" + Num(y) + "' rx='" + Num(f.radius.x * CELL) + "' ry='" +
               Num(f.radius.y * CELL) + "' " + style + "/>";
    }
    if (f.shape == "rect") {
        const auto [x0, y0] = ToSvg(b, f.points[0]);
        const auto [x1, y1] = ToSvg(b, f.points[2]);
        // The flip of y swaps upper and lower corners, and SVG allows no negative width or height,
        // so the corners are sorted first.
        const float left = std::min(x0, x1), top = std::min(y0, y1);
        return "<rect x='" + Num(left) + "' y='" + Num(top) + "' width='" + Num(std::max(x0, x1) - left) + "' height='" +
               Num(std::max(y0, y1) - top) + "' rx='" + Num(f.radius.x * CELL) + "' " + style + "/>";
    }
    std::string points;
    for (const WorldPoint p : f.points) {
        const auto [x, y] = ToSvg(b, p);
        points += Num(x) + "," + Num(y) + " ";
    }
    if (line) return "<polyline points='" + points + "' stroke-width='" + Num(f.width * CELL) + "' " + style + "/>";
    return "<polygon points='" + points + "' " + style + "/>";
}

std::string FeaturesBody(const Board& b) {
    std::string svg;
    // SVG paints later elements over earlier ones, so the order of the list decides overlaps.
    for (const PictureFeature& f : b.features) svg += FeatureBody(b, f);
    return svg;
}

std::string OutlineBody(const Board& b) {
    std::set<std::pair<int, int>> set;
    for (const auto& c : b.slotDefs) set.insert({c.x, c.y});
    std::string grid, outline;
    auto line = [](int x1, int y1, int x2, int y2) {
        return "M" + std::to_string(x1) + " " + std::to_string(y1) + "L" + std::to_string(x2) + " " + std::to_string(y2);
    };
    for (const auto& c : b.slotDefs) {
        const int x = c.x * CELL, y = (b.height - 1 - c.y) * CELL;
        // Each edge once: left and bottom from this cell, right and top when no cell is there.
        const bool left = Has(set, c.x - 1, c.y), right = Has(set, c.x + 1, c.y);
        const bool below = Has(set, c.x, c.y - 1), above = Has(set, c.x, c.y + 1);
        (left ? grid : outline) += line(x, y, x, y + CELL);
        (below ? grid : outline) += line(x, y + CELL, x + CELL, y + CELL);
        // Two cells side by side: the second puts the shared edge in the grid as its left side,
        // and the first skips it as its right side. The result is one grid edge and six outline
        // edges.
        if (!right) outline += line(x + CELL, y, x + CELL, y + CELL);
        if (!above) outline += line(x, y, x + CELL, y);
    }
    return "<path d='" + grid + "' stroke='#FFFFFF' stroke-opacity='0.45' stroke-width='3' stroke-dasharray='10 8' fill='none'/>" +
           "<path d='" + outline + "' stroke='#2B3A67' stroke-width='8' stroke-linecap='round' fill='none'/>";
}

// A face part centred on (cx, cy) in SVG units.
std::string EyeWhiteBody(float cx, float cy) {
    // r is 30. The circle's 28 plus half the stroke of 4 reaches exactly 30, so the ring just fits
    // the view box of EyeWhiteSvg.
    const float r = EYE_RADIUS * 100;
    return "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r - 2) +
           "' fill='#FFFFFF' stroke='#2B3A67' stroke-width='4'/>";
}

std::string PupilBody(float cx, float cy) {
    // r is 14. The highlight is shifted 4.9 up and left with a radius of about 4.5, which keeps it
    // inside the pupil.
    const float r = PUPIL_RADIUS * 100;
    return "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' fill='#1E1434'/>" + "<circle cx='" +
           Num(cx - r * 0.35f) + "' cy='" + Num(cy - r * 0.35f) + "' r='" + Num(r * 0.32f) + "' fill='#FFFFFF'/>";
}

std::pair<float, float> EyeSvg(const Board& b, int column, int row) {
    // The half steps lead from the cell's lower left corner to its centre.
    return ToSvg(b, {static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f});
}

}  // namespace

std::string SvgOpen(float x, float y, float w, float h) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='%g %g %g %g' width='%g' height='%g'>", x, y, w, h,
                  w, h);
    return text;
}

engine::Vec2 PictureSize(const Board& b) {
    // A board 5 cells wide measures (400 + 24) * 0.01 = 4.24 world units.
    constexpr float unitsPerSvg = 0.01f;
    return {(Width(b) + 2 * BOARD_MARGIN) * unitsPerSvg, (Height(b) + 2 * BOARD_MARGIN) * unitsPerSvg};
}

engine::Vec2 CellCentre(const Board& b, int column, int row) {
    constexpr float cell = Board::BLOCK_SIZE;
    // Rows are not flipped here, since world y grows upward too. On a board 5 wide, column 0 lies
    // 0.5 - 2.5 = -2 cells from the centre and column 2 at 0.
    return {cell * (static_cast<float>(column) + 0.5f - static_cast<float>(b.width) / 2),
            cell * (static_cast<float>(row) + 0.5f - static_cast<float>(b.height) / 2)};
}

std::string ColorLayerSvg(const Board& b) { return OpenBoard(b) + CellsBody(b, "#FFFFFF") + "</svg>"; }

std::string FeaturesSvg(const Board& b) {
    if (b.features.empty()) return {};
    return OpenBoard(b) + FeaturesBody(b) + "</svg>";
}

std::string OutlineSvg(const Board& b) { return OpenBoard(b) + OutlineBody(b) + "</svg>"; }

std::string LidsSvg(const Board& b) {
    std::string svg = OpenBoard(b);
    const float r = EYE_RADIUS * 100;
    for (const auto& eye : b.picture.eyes) {
        const auto [cx, cy] = EyeSvg(b, eye.x, eye.y);
        // The stroke adds 2 to the radius of 30, so the lid reaches past the eye white, which ends
        // at 30.
        svg += "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' fill='#FFFFFF' stroke='#2B3A67' stroke-width='4'/>";
        // The closed lid's lashes: a smile-shaped line across the eye.
        svg += "<path d='M" + Num(cx - r * 0.7f) + " " + Num(cy) + " Q" + Num(cx) + " " + Num(cy + r * 0.6f) + " " +
               Num(cx + r * 0.7f) + " " + Num(cy) + "' stroke='#2B3A67' stroke-width='5' stroke-linecap='round' fill='none'/>";
    }
    return svg + "</svg>";
}

std::string EyeWhiteSvg() {
    const float r = EYE_RADIUS * 100;
    return SvgOpen(-r, -r, 2 * r, 2 * r) + EyeWhiteBody(0, 0) + "</svg>";
}

std::string PupilSvg() {
    const float r = PUPIL_RADIUS * 100;
    return SvgOpen(-r, -r, 2 * r, 2 * r) + PupilBody(0, 0) + "</svg>";
}

std::string PictureSvg(const Board& b, core::HexColor color, bool withEyes) {
    char fill[8];
    // Zero padding matters: DarkGreen, 44877, must become #00AF4D. The mask limits the text to six
    // digits, which with the # and the terminator fill the 8 bytes.
    std::snprintf(fill, sizeof fill, "#%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
    // Painted back to front: the features shade the cells, and the outline covers the cells'
    // widened edges before the eyes go on top.
    std::string svg = OpenBoard(b) + CellsBody(b, fill) + FeaturesBody(b) + OutlineBody(b);
    for (const auto& eye : b.picture.eyes) {
        if (!withEyes) break;
        const auto [cx, cy] = EyeSvg(b, eye.x, eye.y);
        svg += EyeWhiteBody(cx, cy) + PupilBody(cx, cy);
    }
    return svg + "</svg>";
}

}  // namespace character::art
