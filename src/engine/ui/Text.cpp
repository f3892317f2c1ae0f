/*
 * Breaks a rich-text string into pieces of one style each and gives each a pixel size and an
 * offset within the text block. Layout is the cached entry: it returns the stored pieces while
 * scale, box and style key match, and otherwise runs LayOutAt, repeatedly if the text has to
 * shrink to its box. Each LayOutAt pass rebuilds pieces and layoutSize, so they describe the
 * latest pass. PreferredSize goes through the same cache and may replace a layout made for another
 * box.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineState.h"
#include "engine/Language.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The style key in Layout leaves the text out, so a new string has to invalidate the layout here.
void Text::SetText(std::string t) {
    if (t == text) return;
    text = std::move(t);
    layoutScale = -1;  // lay out again at the next draw
}

Vec2 Text::PreferredSize() {
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    const float ppu = canvas ? canvas->ScaleFactor() : 1;
    float maxWidth = 0;
    if (GetGameObject()->Rect()) maxWidth = GetGameObject()->Rect()->Size().x * ppu;
    Layout(ppu, maxWidth);
    return layoutSize / ppu;
}

int Text::Column() const {
    const int column = static_cast<int>(alignment) % 3;
    // Right-to-left mirrors the sides: column 0 becomes 2, 2 becomes 0, and the centre stays 1.
    return Language::RightToLeft() ? 2 - column : column;
}

std::vector<Text::Piece>& Text::Layout(float pixelsPerUnit, float boxWidth, float boxHeight) {
    // The low four bits hold the flags, so keys stay distinct while alignment is under 16; size
    // 20, alignment 4 and wrap alone give 5120 + 64 + 1 = 5185.
    const int key = fontSize * 256 + static_cast<int>(alignment) * 16 + (Language::RightToLeft() ? 8 : 0) +
                    (fit ? 4 : 0) + (bold ? 2 : 0) + (wrap ? 1 : 0);
    if (layoutScale == pixelsPerUnit && layoutWidth == boxWidth && layoutHeight == boxHeight && layoutKey == key)
        return pieces;
    layoutKey = key;
    layoutScale = pixelsPerUnit;
    layoutWidth = boxWidth;
    layoutHeight = boxHeight;
    LayOutAt(pixelsPerUnit, wrap ? boxWidth : 0);
    auto fits = [&] { return layoutSize.x <= boxWidth + 0.5f && layoutSize.y <= boxHeight + 0.5f; };
    if (!fit || boxWidth <= 0 || boxHeight <= 0 || fits()) return pieces;
    // Smaller first, as it was written; then wrapped as well, from the full size
    // down; at the floor it stays wrapped, and whatever still sticks out shows.
    const float floor = std::min(1.0f, std::max(FIT_FLOOR, static_cast<float>(MIN_FIT_SIZE) / std::max(fontSize, 1)));
    // The floor is capped at 1, so a font already at or below MIN_FIT_SIZE skips this loop instead
    // of growing; the 1e-4 absorbs the error of repeated subtraction.
    for (float f = 0.95f; f >= floor - 1e-4f; f -= 0.05f) {
        LayOutAt(pixelsPerUnit * f, wrap ? boxWidth : 0);
        if (fits()) return pieces;
    }
    for (float f = 1.0f; f >= floor - 1e-4f; f -= 0.05f) {
        LayOutAt(pixelsPerUnit * f, boxWidth);
        if (fits()) return pieces;
    }
    // Steps of 0.05 can miss the floor: with 0.62 the loop ends at 0.65.
    LayOutAt(pixelsPerUnit * floor, boxWidth);
    return pieces;
}

void Text::LayOutAt(float pixelsPerUnit, float maxWidthPixels) {
    pieces.clear();
    Platform& platform = *State().platform;

    struct Line {
        size_t first = 0;  // index into pieces
        float width = 0, height = 0;
    };
    std::vector<Line> lines(1);
    auto px = [&](int units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    auto measure = [&](const std::string& s, int size, bool b) {
        const Vec2i m = platform.MeasureText(s, size, b);
        return Vec2{static_cast<float>(m.x), static_cast<float>(m.y)};
    };
    auto place = [&](const TextRun& run, std::string s) {
        if (s.empty()) return;
        Piece p;
        p.pixelSize = px(run.size);
        p.bold = run.bold;
        p.hasColor = run.hasColor;
        p.color = run.color;
        p.size = measure(s, p.pixelSize, p.bold);
        p.text = std::move(s);
        p.offset.x = lines.back().width;
        lines.back().width += p.size.x;
        lines.back().height = std::max(lines.back().height, p.size.y);
        pieces.push_back(std::move(p));
    };
    auto newLine = [&](int size) {
        // A line without pieces still takes up room, 1.2 times the font size: 24 pixels for a size
        // of 20.
        if (lines.back().height == 0) lines.back().height = std::round(px(size) * 1.2f);
        lines.push_back({pieces.size(), 0, 0});
    };

    for (const TextRun& run : ParseRichText(text, fontSize, bold)) {
        size_t start = 0;
        while (start <= run.text.size()) {
            const size_t nl = run.text.find('\n', start);
            const std::string segment = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (maxWidthPixels > 0) {  // wrapping asked for by the caller
                // Word by word: the longest run of words that still fits goes on
                // this line.
                std::string current;
                size_t i = 0;
                while (i < segment.size()) {
                    size_t end = segment.find(' ', i);
                    end = end == std::string::npos ? segment.size() : end + 1;
                    const std::string word = segment.substr(i, end - i);
                    const std::string candidate = current + word;
                    const float w = measure(candidate, px(run.size), run.bold).x;
                    // current holds words not yet placed, so its width is added to what is already
                    // on the line. A single word wider than the line is placed whole and sticks
                    // out.
                    if (!current.empty() && lines.back().width + w > maxWidthPixels) {
                        place(run, current);
                        newLine(run.size);
                        current = word;
                    } else if (current.empty() && lines.back().width > 0 && lines.back().width + w > maxWidthPixels) {
                        newLine(run.size);
                        current = word;
                    } else {
                        current = candidate;
                    }
                    i = end;
                }
                place(run, current);
            } else {
                place(run, segment);
            }
            if (nl == std::string::npos) break;
            newLine(run.size);
            start = nl + 1;
        }
    }
    // A trailing line break leaves an empty last line that counts; wholly empty text keeps size
    // zero.
    if (lines.back().height == 0 && lines.size() > 1) lines.back().height = std::round(px(fontSize) * 1.2f);

    // Lines stack downward from the block's upper-left corner; each is aligned
    // inside the widest line, pieces sit on the line's bottom.
    float blockWidth = 0, y = 0;
    for (auto& l : lines) blockWidth = std::max(blockWidth, l.width);
    const int column = Column();
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const size_t last = li + 1 < lines.size() ? lines[li + 1].first : pieces.size();
        // In a block 100 wide, a line of 60 moves by 0, 20 or 40 for columns 0, 1 and 2.
        const float shift = (blockWidth - l.width) * (column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f);
        // y drops first because an offset names the line's bottom: two lines of 24 give -24 and
        // -48, and a block height of 48.
        y -= l.height;
        for (size_t i = l.first; i < last; ++i) {
            pieces[i].offset.x += shift;
            pieces[i].offset.y = y;
        }
    }
    layoutSize = {blockWidth, -y};
}

Vec2 Text::LayoutSize() const { return layoutSize; }

// Returns the usual scale while the drawn one keeps changing, which spares a new layout for each
// step of an animation. The call that sees a change resets the count; the eighth steady call after
// it returns drawn.
float Text::LayoutScaleFor(float drawn, float usual) {
    constexpr int STEADY_FRAMES = 8;
    if (std::abs(drawn - drawnScale) > 1e-4f * std::abs(drawn)) {
        drawnScale = drawn;
        drawnSteady = 0;
    } else if (drawnSteady < STEADY_FRAMES) {
        ++drawnSteady;
    }
    // A label that pulses for good stays crisp at its usual size, as before.
    return drawnSteady >= STEADY_FRAMES ? drawn : usual;
}

}  // namespace engine
