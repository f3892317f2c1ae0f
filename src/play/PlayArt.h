#pragma once
// The art of the game scene, drawn as SVG text from the cells themselves, so
// every piece, hint, clue and board picture is crisp at any screen size.
// 80 SVG units make one cell.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace play::art {

inline constexpr int CELL = 80;

// Cells as (column, row), row 0 at the bottom.
using Cells = std::vector<engine::Vec2i>;

// The cells of a shape at an angle index, moved so the lowest column and row are 0.
Cells ShapeCells(int blockId, int angleIndex);
// Columns and rows the cells span.
engine::Vec2i Extent(const Cells& cells);

// The bright colour of a shape, "#RRGGBB".
std::string ShapeColor(int blockId);

// A toy block: rounded cells with a clear darker edge, a soft highlight and a stud.
std::string PieceSvg(int blockId);
// The piece's silhouette in white, tinted by the shadow colour.
std::string SilhouetteSvg(const Cells& cells);
// The outline of the cells as one loop, counter-clockwise, in cells (x right,
// y up), drawn `inset` cells inside the shape's edge; one vertex per corner.
std::vector<engine::Vec2> Outline(const Cells& cells, float inset);
// A revealed hint: one outline round the whole shape in its piece's colour,
// over a white rim, inset so that two hints side by side stay apart.
std::string HintSvg(int blockId, const Cells& cells);
inline constexpr float HINT_INSET = 0.15f;  // cells
// A landing clue: a soft fill and a dashed edge in the shape's colour.
std::string ClueSvg(int blockId, const Cells& cells);

// The board picture is drawn by character/PictureArt.

}  // namespace play::art
