#pragma once
// Small helpers shared by the screens: colours from hex, digit counts, clock
// text, and the centring of a grid of cells.
#include <string>

#include "engine/Math.h"

namespace ui {

struct Utils {
    // 0xRRGGBB -> colour with full opacity.
    static engine::Color HexToRgb(int hex);
    // Digits of a whole number: 1 for 0 and for every negative number.
    static int GetIntLength(int i);
    // "MM:SS", or "H:MM:SS" from one hour on; hours wrap at 24 (a day reads 00:00).
    static std::string GetFormattedTime(float time, const std::string& prefix);
    // From the first cell's centre to the centre of a width x height grid.
    static engine::Vec2 CalculateCenterOffset(int width, int height, engine::Vec2 spacing, float pixelsPerUnit);
};

}  // namespace ui
