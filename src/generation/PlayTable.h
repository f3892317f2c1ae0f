#pragma once

#include <vector>

namespace tessera::generation {

// A rectangle in integer pixels (100 per world unit), x to the right, y up.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    // The open rectangles share some area.
    bool Overlaps(const PixelRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Holds(const PixelRect& o) const { return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top; }
    // The closed rectangle holds the point.
    bool HoldsPoint(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    PixelRect Grown(int by) const { return {left - by, bottom - by, right + by, top + by}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where a level's pieces may lie at its start, in pixels around the view's
// centre: inside the table's paddings, off the display's corner controls (the
// pause button, the coins, the hint button and the timer of a timed board),
// and with their centres out of the corners where a released piece is pushed
// out again, so that nothing moves a piece once it has been laid.
struct PlayTable {
    // The paddings pieces keep from the view's edges, world units.
    static constexpr float PADDING_LEFT = 0.8F;
    static constexpr float PADDING_RIGHT = 0.8F;
    static constexpr float PADDING_TOP = 0.5F;
    static constexpr float PADDING_BOTTOM = 0.2F;
    // The view of the 16:9 design screen, world units from its centre.
    static constexpr float DESIGN_HALF_WIDTH = 9.6F;
    static constexpr float DESIGN_HALF_HEIGHT = 5.4F;

    PixelRect cells;                     // every cell of a piece lies inside
    std::vector<PixelRect> panels;       // no cell of a piece reaches into these
    std::vector<PixelRect> centreCorners;  // no piece's centre lies in these

    // The table of a view halfWidth x halfHeight world units from its centre.
    static PlayTable ForView(float halfWidth, float halfHeight);
};

}  // namespace tessera::generation
