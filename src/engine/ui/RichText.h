#pragma once
// The rich-text tags of the UI's labels: <size=N>...</size> (N in canvas units),
// <color=#RRGGBB>...</color> (or #RRGGBBAA) and <b>...</b>. Tags nest. Anything
// that is not a well-formed tag is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextRun {
    std::string text;  // no tags, may hold '\n'
    int size = 0;      // canvas units
    bool bold = false;
    bool hasColor = false;
    Color color;
};

std::vector<TextRun> ParseRichText(std::string_view text, int baseSize, bool baseBold);
// The text with every recognised tag removed.
std::string StripRichText(std::string_view text);

}  // namespace engine
