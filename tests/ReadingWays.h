#pragma once
// Screens laid out for each reading way: English (left to right) and Arabic
// (right to left), from the real catalogues. The game shows English again at
// the end.
#include <gtest/gtest.h>

#include <string>

#include "engine/Language.h"
#include "engine/Math.h"

namespace tessera::test {

struct ReadingWay {
    const char* language;
    float way;              // +1: reading runs to the right, -1: to the left
    const char* nextArrow;  // the arrow of a way on: pointing the reading way
};

// The gap from a picture to the near edge of the box of the text read after
// it (negative: they overlap, or the box lies before the picture).
inline int GapAfter(const engine::RectI& picture, const engine::RectI& text, float way) {
    return way > 0 ? text.x - (picture.x + picture.width) : picture.x - (text.x + text.width);
}

template <class Body>
void ForEachReadingWay(const std::string& catalogues, Body body) {
    engine::Language::SetFolder(catalogues);
    for (const ReadingWay c : {ReadingWay{"en", 1, "sprites/ui/next.svg"}, ReadingWay{"ar", -1, "sprites/ui/prev.svg"}}) {
        SCOPED_TRACE(c.language);
        std::string why;
        ASSERT_TRUE(engine::Language::Use(c.language, why)) << why;
        body(c);
    }
    std::string why;
    engine::Language::Use("en", why);
}

}  // namespace tessera::test
