#include "generation/PlayTable.h"

#include <cmath>

namespace tessera::generation {

namespace {

int Pixels(float units) { return static_cast<int>(std::lround(units * 100.0F)); }

}  // namespace

PlayTable PlayTable::ForView(float halfWidth, float halfHeight) {
    const int w = Pixels(halfWidth);
    const int h = Pixels(halfHeight);
    PlayTable table;
    table.cells = {-w + Pixels(PADDING_LEFT), -h + Pixels(PADDING_BOTTOM), w - Pixels(PADDING_RIGHT), h - Pixels(PADDING_TOP)};
    // The display's controls with a little room around them, from the
    // corners and the top edge they are anchored to.
    table.panels = {
        {-w, h - 145, -w + 150, h},     // the pause button, top left
        {w - 490, h - 125, w, h + 20},  // the coins with their "+", top right (the "+" reaches past the edge)
        {w - 150, -h, w, -h + 175},     // the hint button and its price, bottom right
        {-150, h - 100, 150, h},        // the time left of a timed board, top middle
    };
    // A piece released with its centre in these is pushed out of the corner.
    table.centreCorners = {
        {-w, h - 200, -w + 200, h},
        {w - 300, h - 200, w, h},
        {w - 200, -h, w + 20, -h + 220},
    };
    return table;
}

}  // namespace tessera::generation
