#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/BoardCells.h"

namespace tessera::generation {

struct WorldPoint {
    float x = 0.0F;
    float y = 0.0F;
};

// A cell of the picture: column x, row y (row 0 at the bottom).
struct SlotDefinition {
    int id = 0;
    int x = 0;
    int y = 0;
};

// A free rectangle of the table where pieces are laid out, in world units.
struct PlaceDefinition {
    WorldPoint center;
    WorldPoint extents;  // half the width and half the height
};

struct GridCell {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A shape drawn on the picture in a shade of its colour: a mouth, an ear, a
// wheel. Points are in cells, (0, 0) the lower-left corner of the grid, y up.
struct PictureFeature {
    std::string shape;  // "circle", "ellipse", "rect", "line" or "polygon"
    std::string tone;   // "dark", "deep" or "light"
    std::vector<WorldPoint> points;  // circle/ellipse: the centre; rect: two corners; line/polygon: the path
    WorldPoint radius;  // circle and ellipse; rect: corner rounding in x
    float width = 0.12F;  // line width
};

struct BoardPicture {
    std::string title;
    std::string kind;   // "plain" or "character"
    std::string color;  // a HexColor name
    std::vector<GridCell> eyes;  // cells the eyes sit on (characters only)

    bool IsCharacter() const { return kind == "character"; }
};

// A board's template as stored in assets/boards/Board_N.json:
//   width, height      grid size (1 to 15, 1 to 12)
//   mask               height strings of width characters, top row first,
//                      'X' a cell of the picture, '.' none
//   places             [{"center": [x, y], "extents": [ex, ey]}, ...]
//   picture            {"title", "kind", "color", "eyes": [[col, row], ...]}
//   features           optional: [{"shape": "circle", "at": [x, y], "r": 0.3, "tone": "dark"},
//                      {"shape": "ellipse", "at": [x, y], "r": [rx, ry]}, {"shape": "rect",
//                      "from": [x, y], "to": [x, y], "round": r}, {"shape": "line", "points":
//                      [[x, y], ...], "width": w}, {"shape": "polygon", "points": [...]}]
// slotDefs are the mask's cells row by row from row 0 upward, left to right.
struct BoardTemplate {
    static constexpr int MAX_WIDTH = BoardCells::MAX_WIDTH;
    static constexpr int MAX_HEIGHT = BoardCells::MAX_HEIGHT;
    static constexpr float BLOCK_SIZE = 0.8F;  // world units per cell

    int width = 10;
    int height = 10;
    std::vector<SlotDefinition> slotDefs;
    std::vector<PlaceDefinition> places;
    BoardPicture picture;
    std::vector<PictureFeature> features;  // drawn on the picture, under its eyes

    BoardCells Cells() const;
};

// A template, or the reason it was refused (naming the source).
struct BoardTemplateResult {
    std::optional<BoardTemplate> board;
    std::string error;
};

// Refuses anything malformed: missing or mistyped fields, sizes out of range,
// a ragged or empty mask, places without positive extents, an unknown kind
// or colour, eyes off the picture, a feature with a point off the picture's cells.
BoardTemplateResult ParseBoardTemplate(std::string_view json, std::string_view sourceName);
BoardTemplateResult LoadBoardTemplate(const std::filesystem::path& path);

// "Board_" and the index, the name of a board's resources.
std::string BoardName(int boardIndex);

// The HexColor names a picture may take.
const std::vector<std::string_view>& PictureColorNames();

}  // namespace tessera::generation
