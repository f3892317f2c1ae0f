// The SDL-free drawing arithmetic of the backend: where pictures land in
// whole pixels, the triangles written straight into pixels, and where a frame
// differs from the one on screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/PixelSnap.h"
#include "engine/RecordedFrame.h"
#include "engine/TriangleFill.h"

namespace {

using engine::PixelSpan;
using engine::SnapSpan;

TEST(PixelSnap, DrawnSizeThatRoundsToThePictureKeepsThePictureSize) {
    struct Case {
        const char* what;
        float start, size;
        int texels;
        PixelSpan expected;
    };
    const Case cases[] = {
        // Rounding both edges alone would give 602 pixels for a 603-texel picture.
        {"edges round inwards", 338.65f, 602.7f, 603, {339, 603}},
        {"edges round outwards", 10.3f, 20.2f, 20, {10, 20}},
        {"already whole", 5, 40, 40, {5, 40}},
        {"centred to the nearest pixel", 0.3f, 9.6f, 10, {0, 10}},
        // A size that is really changing (an animation) is drawn scaled, edge to edge.
        {"scaled up", 10.2f, 30.6f, 20, {10, 31}},
        {"no picture size", 2.5f, 4.2f, 0, {3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(SnapSpan(c.start, c.size, c.texels), c.expected) << c.what;
}

// Frames of one 20 x 20 picture drawn at several places on a 400 x 300
// screen, given by their centres.
engine::RecordedFrame Record(const std::vector<engine::Vec2>& at, engine::Color clear = engine::Color::White()) {
    engine::RecordedFrame f;
    f.Begin(clear);
    for (const engine::Vec2& p : at) {
        engine::DrawCommand c;
        c.texture = 1;
        c.center = p;
        c.size = {20, 20};
        f.Add(c);
    }
    return f;
}

TEST(ChangedAreas, OnlyWhereSomethingChangedAndEachFarApartMoverOnItsOwn) {
    using engine::RectI;
    using engine::Vec2;
    const engine::Vec2i screen{400, 300};
    struct Case {
        const char* what;
        std::vector<Vec2> shown, next;
        std::vector<RectI> expected;  // the bounds are 2 pixels generous
    };
    const Case cases[] = {
        {"the same frame", {{50, 50}, {300, 200}}, {{50, 50}, {300, 200}}, {}},
        {"one picture moved: old and new place in one part", {{50, 50}, {300, 200}}, {{56, 50}, {300, 200}},
         {{38, 38, 30, 24}}},
        {"two far apart: a part each", {{50, 50}, {300, 200}}, {{56, 50}, {300, 206}},
         {{38, 38, 30, 24}, {288, 188, 24, 30}}},
        {"two close together: one part", {{50, 50}, {74, 50}}, {{52, 50}, {76, 50}}, {{38, 38, 50, 24}}},
        // An eyelid that closes adds a call; the rest still pair up.
        {"a picture that appeared between still ones", {{50, 50}, {300, 200}}, {{50, 50}, {200, 100}, {300, 200}},
         {{188, 88, 24, 24}}},
        {"a picture that went away", {{50, 50}, {200, 100}, {300, 200}}, {{50, 50}, {300, 200}}, {{188, 88, 24, 24}}},
        {"off the screen: clipped to it", {{5, 5}}, {{3, 5}}, {{0, 0, 17, 17}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ChangedAreas(Record(c.shown), Record(c.next), screen), c.expected) << c.what;
    const std::vector<Vec2> one{{50, 50}};
    const std::vector<RectI> whole{{0, 0, 400, 300}};
    EXPECT_EQ(engine::ChangedAreas(Record(one), Record(one, {0, 0, 0, 1}), screen), whole)
        << "a new clear colour: the whole screen";
}

TEST(ChangedAreas, ManyMoversAreMergedIntoAFewParts) {
    std::vector<engine::Vec2> shown, next;
    for (int i = 0; i < 60; ++i) {
        const engine::Vec2 at{15.0f + 60.0f * static_cast<float>(i % 6), 15.0f + 28.0f * static_cast<float>(i / 6)};
        shown.push_back(at);
        next.push_back(at + engine::Vec2{1, 0});
    }
    const auto parts = engine::ChangedAreas(Record(shown), Record(next), {400, 300}, 8);
    EXPECT_LE(parts.size(), 8u);
    // Every mover's old and new place is inside a part.
    for (size_t i = 0; i < next.size(); ++i) {
        const engine::RectI need{static_cast<int>(shown[i].x) - 12, static_cast<int>(shown[i].y) - 12, 25, 24};
        bool inside = false;
        for (const auto& p : parts)
            inside = inside || (p.x <= need.x && p.y <= need.y && p.x + p.width >= need.x + need.width &&
                                p.y + p.height >= need.y + need.height);
        EXPECT_TRUE(inside) << "mover " << i;
    }
}

class TriangleFillTest : public ::testing::Test {
protected:
    static constexpr int W = 40, H = 30;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(W * H, 0xFF000000u);

    engine::PixelTarget Target() {
        engine::PixelTarget t;
        t.pixels = pixels.data();
        t.pitch = W;
        t.width = W;
        t.height = H;
        return t;
    }
    uint32_t At(int x, int y) const { return pixels[y * W + x]; }
    static int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
    static int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }
};

TEST_F(TriangleFillTest, AMeshBlendsEveryPixelOnceAndNothingOutside) {
    // A square of two half-transparent white triangles, the second wound the
    // other way: a pixel on their shared diagonal blended twice would show.
    const engine::Color half{1, 1, 1, 0.5f};
    const std::vector<engine::Vertex> square = {
        {{10, 5}, half}, {{30, 5}, half}, {{30, 25}, half},
        {{10, 5}, half}, {{10, 25}, half}, {{30, 25}, half},
    };
    engine::FillTriangles(Target(), square.data(), square.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 5 && y < 25;
            EXPECT_NEAR(Red(At(x, y)), inside ? 128 : 0, 1) << x << "," << y;
            EXPECT_EQ(At(x, y) >> 24, 0xFFu) << "the top byte is left alone";
        }
}

TEST_F(TriangleFillTest, ColoursAreShadedBetweenCornersAndClippedAtTheEdges) {
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Reaches past the left and top edges; red on the left, blue on the right.
    const std::vector<engine::Vertex> wide = {{{-20, -10}, red}, {{40, -10}, blue}, {{40, 50}, blue}};
    engine::FillTriangles(Target(), wide.data(), wide.size());
    EXPECT_GT(Red(At(1, 0)), Blue(At(1, 0)));
    EXPECT_GT(Blue(At(38, 20)), 240);
    EXPECT_NEAR(Red(At(10, 0)) + Blue(At(10, 0)), 255, 2) << "opaque: the two colours share the pixel";
    EXPECT_EQ(At(0, 29), 0xFF000000u) << "below the slanted edge nothing is drawn";
}

TEST_F(TriangleFillTest, LayoutsItCannotWriteAreRefused) {
    auto target = Target();
    target.greenShift = 16;
    target.redShift = 8;
    EXPECT_FALSE(engine::CanFill(target));
    const std::vector<engine::Vertex> tri = {{{0, 0}, {}}, {{W, 0}, {}}, {{0, H}, {}}};
    engine::FillTriangles(target, tri.data(), tri.size());
    EXPECT_EQ(At(1, 1), 0xFF000000u);
    EXPECT_TRUE(engine::CanFill(Target()));
}

TEST_F(TriangleFillTest, PixelsHiddenByWhatComesLaterAreLeftAlone) {
    auto target = Target();
    target.hiddenLeft = 10;
    target.hiddenRight = 20;
    target.hiddenTop = 5;
    target.hiddenBottom = 15;
    const engine::Color red{1, 0, 0, 1};
    const std::vector<engine::Vertex> all = {{{0, 0}, red}, {{W, 0}, red}, {{0, H * 2}, red}};
    engine::FillTriangles(target, all.data(), all.size());
    EXPECT_EQ(At(12, 8), 0xFF000000u) << "inside the hidden part";
    EXPECT_EQ(Red(At(9, 8)), 255) << "left of it";
    EXPECT_EQ(Red(At(20, 8)), 255) << "right of it";
    EXPECT_EQ(Red(At(12, 15)), 255) << "below it";
    EXPECT_EQ(Red(At(12, 4)), 255) << "above it";
    // A narrow triangle through it, all of its width hidden on the rows in between.
    const engine::Color blue{0, 0, 1, 1};
    const std::vector<engine::Vertex> narrow = {{{12, 0}, blue}, {{18, 0}, blue}, {{15, 29}, blue}};
    engine::FillTriangles(target, narrow.data(), narrow.size());
    EXPECT_EQ(Blue(At(15, 2)), 255) << "above it";
    EXPECT_EQ(At(15, 10), 0xFF000000u) << "inside the hidden part";
    EXPECT_EQ(Blue(At(15, 20)), 255) << "below it";
}

TEST_F(TriangleFillTest, SeveralPixelsAStepGiveTheSameBytesAsOneAtATime) {
    // Odd widths, a clip, a hidden part and colours past 0..1 (the clamps):
    // every span has a remainder after the wide steps, and both ends move.
    struct Case {
        const char* what;
        int redShift, blueShift;
    };
    const Case cases[] = {{"red high", 16, 0}, {"blue high", 0, 16}};
    const std::vector<engine::Vertex> mesh = {
        {{-3.2f, 1.7f}, {1.3f, 0.2f, -0.4f, 1.2f}},  {{37.9f, 4.1f}, {0.1f, 0.9f, 0.5f, 0.3f}},
        {{11.4f, 28.6f}, {0.6f, -0.2f, 1.0f, -0.1f}}, {{2.5f, 27.5f}, {1, 1, 0.3f, 0.7f}},
        {{39.5f, 15.2f}, {0, 0.4f, 1, 0.9f}},        {{30.1f, 29.9f}, {0.8f, 0.5f, 0.2f, 0.05f}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> plain(W * H), wide(W * H);
        for (size_t i = 0; i < plain.size(); ++i) plain[i] = wide[i] = static_cast<uint32_t>(i * 2654435761u);
        auto target = [&](std::vector<uint32_t>& into) {
            engine::PixelTarget t;
            t.pixels = into.data();
            t.pitch = W;
            t.width = W - 1;  // odd, and narrower than the pitch
            t.height = H;
            t.redShift = c.redShift;
            t.blueShift = c.blueShift;
            t.clipLeft = 1;
            t.clipTop = 2;
            t.clipRight = 36;
            t.clipBottom = 27;
            t.hiddenLeft = 13;
            t.hiddenRight = 22;
            t.hiddenTop = 9;
            t.hiddenBottom = 17;
            return t;
        };
        engine::FillTriangles(target(plain), mesh.data(), mesh.size(), engine::FillPath::Plain);
        engine::FillTriangles(target(wide), mesh.data(), mesh.size(), engine::FillPath::Fastest);
        int changed = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            ASSERT_EQ(wide[i], plain[i]) << c.what << ": pixel " << i % W << "," << i / W;
            changed += plain[i] != static_cast<uint32_t>(i * 2654435761u);
        }
        EXPECT_GT(changed, 300) << c.what << ": the triangles were drawn at all";
    }
}

}  // namespace
