#pragma once
// The board picture drawn as SVG from the board's own cells: the colour layer
// (white, tinted by the picture's colour), the features in shades of that
// colour, the outline with its soft grid, and the parts of a face. The game's
// board and the board-selection buttons draw from these same functions.
// 80 SVG units make one cell; 100 SVG units make one world unit.
#include <string>

#include "core/HexColor.h"
#include "engine/Math.h"
#include "generation/BoardTemplate.h"

namespace character::art {

using Board = tessera::generation::BoardTemplate;

inline constexpr int CELL = 80;
inline constexpr int BOARD_MARGIN = 12;  // SVG units around the grid
// The face, in world units.
inline constexpr float EYE_RADIUS = 0.3f;
inline constexpr float PUPIL_RADIUS = 0.14f;
inline constexpr float PUPIL_REACH = 0.12f;  // how far a pupil may leave its rest

// "<svg ...>" opening a drawing of that view box, one SVG unit per pixel.
std::string SvgOpen(float x, float y, float w, float h);

// The picture's drawn size in world units, margin included.
engine::Vec2 PictureSize(const Board& board);
// Centre of a cell in world units, from the centre of the picture.
engine::Vec2 CellCentre(const Board& board, int column, int row);

std::string ColorLayerSvg(const Board& board);
// Empty when the board has no features.
std::string FeaturesSvg(const Board& board);
std::string OutlineSvg(const Board& board);
// Closed lids over every eye, in white (tinted like the colour layer).
std::string LidsSvg(const Board& board);
std::string EyeWhiteSvg();
std::string PupilSvg();

// The whole picture in one drawing, coloured, eyes open and looking ahead:
// for board-selection buttons and picture sheets.
std::string PictureSvg(const Board& board, core::HexColor color, bool withEyes = true);

}  // namespace character::art
