// Faded copies blended straight into pixels: the renderer's own rounding in
// either channel order, and only the texels there are, inside the clip and
// outside what is hidden.
#include <gtest/gtest.h>

#include <vector>

#include "engine/FadedCopy.h"
#include "PixelTargets.h"

namespace {

using engine::FadedCopy;
using engine::PixelTarget;
using engine::Texels;

// What the renderer makes of one channel: the colour weighted by the faded
// opacity, plus what is left of the old value, each division truncated.
uint32_t Expected(uint32_t texel, uint32_t old, uint32_t opacity) {
    const uint32_t a = (texel >> 24) * opacity / 255;
    uint32_t out = old & 0xFF000000u;
    for (int shift : {16, 8, 0})
        out |= (((texel >> shift) & 0xFF) * a / 255 + ((old >> shift) & 0xFF) * (255 - a) / 255) << shift;
    return out;
}

TEST(FadedCopy, EachTexelBlendsWithTheRenderersRoundingInEitherChannelOrder) {
    const std::vector<uint32_t> texels = {0xFFFF0000u, 0x80FFFFFFu, 0x00123456u, 0xC0336699u,
                                          0x01FFFFFFu, 0xFF000000u, 0x7F808080u, 0xFE0A0B0Cu};
    const uint32_t old = 0xFF204060u;
    for (uint8_t opacity : {uint8_t{255}, uint8_t{128}, uint8_t{77}, uint8_t{1}}) {
        std::vector<uint32_t> pixels(texels.size(), old);
        PixelTarget target = tests::TargetOver(pixels, 4, 4, 2);
        FadedCopy(target, {texels.data(), 4, 4, 2}, {0, 0}, {0, 0, 4, 2}, opacity);
        for (size_t i = 0; i < texels.size(); ++i)
            EXPECT_EQ(pixels[i], Expected(texels[i], old, opacity)) << "texel " << i << ", opacity " << int{opacity};
        // Red and blue the other way round in the target: the same colours land.
        const auto swap = [](uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); };
        std::fill(pixels.begin(), pixels.end(), swap(old));
        target.redShift = 0;
        target.blueShift = 16;
        FadedCopy(target, {texels.data(), 4, 4, 2}, {0, 0}, {0, 0, 4, 2}, opacity);
        for (size_t i = 0; i < texels.size(); ++i)
            EXPECT_EQ(pixels[i], swap(Expected(texels[i], old, opacity))) << "swapped, texel " << i;
    }
}

TEST(FadedCopy, OnlyTexelsThatExistLandInsideTheClipAndOutsideTheHiddenPart) {
    constexpr int W = 8, H = 6;
    const std::vector<uint32_t> white(4 * 3, 0xFFFFFFFFu);  // a 4 x 3 picture
    struct Case {
        const char* what;
        engine::Vec2i from;
        engine::RectI to;
        tests::Cut cut;
        bool (*inside)(int x, int y);
    };
    const Case cases[] = {
        {"all of it", {0, 0}, {2, 1, 4, 3}, {}, [](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4; }},
        {"past the picture's texels", {2, 1}, {0, 0, 4, 3}, {}, [](int x, int y) { return x < 2 && y < 2; }},
        {"off the target's left", {0, 0}, {-3, 0, 4, 3}, {}, [](int x, int y) { return x < 1 && y < 3; }},
        {"clipped", {0, 0}, {2, 1, 4, 3}, {3, 0, 5, -1}, [](int x, int y) { return x >= 3 && x < 5 && y >= 1 && y < 4; }},
        {"a hidden middle", {0, 0}, {2, 1, 4, 3}, {0, 0, -1, -1, 3, 2, 5, 3},
         [](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 4 && !(x >= 3 && x < 5 && y == 2); }},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(W * H, 0xFF000000u);
        const PixelTarget target = tests::TargetOver(pixels, W, W, H, c.cut);
        FadedCopy(target, {white.data(), 4, 4, 3}, c.from, c.to, 255);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                EXPECT_EQ(pixels[y * W + x], c.inside(x, y) ? 0xFFFFFFFFu : 0xFF000000u) << c.what << ": " << x << ", " << y;
    }
}

}  // namespace
