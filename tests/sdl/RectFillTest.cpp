// One-colour rectangles blended straight into pixels: the renderer's own
// rounding, the target's channel order, and nothing written outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/RectFill.h"
#include "PixelTargets.h"

namespace {

using engine::BlendRect;
using engine::PixelTarget;

TEST(RectFill, EachChannelBlendsWithTheRenderersRounding) {
    struct Case {
        const char* what;
        uint32_t old;
        uint8_t r, g, b, a;
        uint32_t expected;
    };
    // Each channel: c * a / 255 + old * (255 - a) / 255, both divisions truncated.
    const Case cases[] = {
        {"opaque replaces", 0xFF123456u, 10, 20, 30, 255, 0xFF0A141Eu},
        {"transparent leaves it", 0xFF123456u, 10, 20, 30, 0, 0xFF123456u},
        {"half black over white", 0xFFFFFFFFu, 0, 0, 0, 128, 0xFF7F7F7Fu},
        {"half white over black", 0xFF000000u, 255, 255, 255, 128, 0xFF808080u},
        {"each channel rounds down alone", 0xFF010203u, 200, 100, 50, 77, 0xFF3C1F11u},
        {"the spare byte is kept", 0x40FF0000u, 0, 0, 255, 255, 0x400000FFu},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(4, c.old);
        PixelTarget target = tests::TargetOver(pixels, 2, 2, 2);
        BlendRect(target, {0, 0, 2, 2}, c.r, c.g, c.b, c.a);
        for (uint32_t p : pixels) EXPECT_EQ(p, c.expected) << c.what;
        // The same with the channels a byte higher and the spare byte at the bottom.
        const auto up = [](uint32_t argb) { return (argb << 8) | (argb >> 24); };
        std::fill(pixels.begin(), pixels.end(), up(c.old));
        target.redShift = 24;
        target.greenShift = 16;
        target.blueShift = 8;
        BlendRect(target, {0, 0, 2, 2}, c.r, c.g, c.b, c.a);
        for (uint32_t p : pixels) EXPECT_EQ(p, up(c.expected)) << c.what << ", channels at 24, 16, 8";
    }
}

TEST(RectFill, OnlyWhatLiesInsideTheTargetAndItsClipAndOutsideItsHiddenPartIsWritten) {
    constexpr int W = 10, H = 8, PITCH = 12;  // rows longer than the picture: the rest is not ours
    struct Case {
        const char* what;
        engine::RectI rect;
        tests::Cut cut;
        bool (*inside)(int x, int y);
    };
    const Case cases[] = {
        {"past the right and above the top", {6, -2, 10, 6}, {}, [](int x, int y) { return x >= 6 && y < 4; }},
        {"clipped", {0, 0, W, H}, {2, 3, 5, 6}, [](int x, int y) { return x >= 2 && x < 5 && y >= 3 && y < 6; }},
        {"a hole where something opaque comes later", {1, 1, 8, 6}, {0, 0, -1, -1, 3, 2, 6, 5},
         [](int x, int y) { return x >= 1 && x < 9 && y >= 1 && y < 7 && !(x >= 3 && x < 6 && y >= 2 && y < 5); }},
        {"hidden beyond the clip", {0, 0, W, H}, {0, 0, 4, 4, 2, 2, 20, 20},
         [](int x, int y) { return x < 4 && y < 4 && !(x >= 2 && y >= 2); }},
        {"empty", {3, 3, 0, 4}, {}, [](int, int) { return false; }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(PITCH * H, 0);
        PixelTarget target = tests::TargetOver(pixels, PITCH, W, H, c.cut);
        target.redShift = 0;  // red and blue the other way round
        target.blueShift = 16;
        BlendRect(target, c.rect, 255, 0, 1, 255);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < PITCH; ++x)
                EXPECT_EQ(pixels[y * PITCH + x], x < W && c.inside(x, y) ? 0x000100FFu : 0u) << c.what << ": " << x << ", " << y;
    }
    BlendRect(PixelTarget{}, {0, 0, 3, 3}, 255, 255, 255, 255);  // no pixels: nothing to do
}

}  // namespace
