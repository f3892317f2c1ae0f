/*
 * Checks which draws of a recorded frame are hidden by an opaque picture drawn after them. Each
 * test records draw calls into a frame, lets Covers::Find look up the opaque part of their
 * textures through PictureOf, then asks about a call by its index. The answers come from the last
 * Find, so it has to run again once the frame changes.
 */
#include "engine/Covers.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using engine::DrawCommand;
using engine::RectI;

namespace {

constexpr int SCREEN_H = 300;
// Texture 1: a 200 x 200 panel opaque inside a 20-texel rim; 2: a small
// picture; 3: a curtain of one colour.
std::optional<engine::PictureCover> PictureOf(engine::TextureId id) {
    switch (id) {
        case 1: return engine::PictureCover{{200, 200}, {20, 20, 160, 160}, false};
        // An empty opaque part: this picture can be hidden but hides nothing itself.
        case 2: return engine::PictureCover{{20, 20}, {}, false};
        // The true marks one colour all over, so 4 x 4 texels can be stretched to 300 x 300 and
        // still hide all they land on.
        case 3: return engine::PictureCover{{4, 4}, {0, 0, 4, 4}, true};
        default: return std::nullopt;
    }
}

DrawCommand At(engine::TextureId id, engine::Vec2 center, engine::Vec2 size) {
    DrawCommand c;
    c.texture = id;
    c.center = center;
    c.size = size;
    return c;
}

}  // namespace

TEST(Covers, WhatAnOpaquePictureDrawnLaterHides) {
    // The panel over x 100..299, y (top-left) 50..249; its middle 120..279 x 70..229.
    const DrawCommand panel = At(1, {200, 150}, {200, 200});
    struct Case {
        std::string what;
        DrawCommand under;
        std::function<void(DrawCommand&)> coverChange;
        bool hidden;
    };
    // The small picture spans x 190..209, inside the middle; centred at 125 it starts at 115,
    // before the middle's 120. Turned, its corners stay about 14.1 pixels from the centre, still
    // inside. The clip leaves the panel only x below 150. At twice the size the rim doubles to 40
    // pixels, so the middle is x 40..359.
    const Case cases[] = {
        {"a small picture under the middle", At(2, {200, 150}, {20, 20}), {}, true},
        {"one reaching past the middle", At(2, {125, 150}, {20, 20}), {}, false},
        {"one tinted: its draws earn it a tinted copy", [] { auto c = At(2, {200, 150}, {20, 20}); c.tint = {1, 0.5f, 1, 1}; return c; }(), {}, false},
        {"one turned, inside the circle through its corners", [] { auto c = At(2, {200, 150}, {20, 20}); c.angle = 30; return c; }(), {}, true},
        {"under a faded panel", At(2, {200, 150}, {20, 20}), [](DrawCommand& c) { c.tint.a = 0.5f; }, false},
        {"under a turned panel", At(2, {200, 150}, {20, 20}), [](DrawCommand& c) { c.angle = 10; }, false},
        {"under a part of the panel", At(2, {200, 150}, {20, 20}), [](DrawCommand& c) { c.source = {0, 0, 0.5f, 1}; }, false},
        {"under a panel clipped away", At(2, {200, 150}, {20, 20}),
         [](DrawCommand& c) { c.clip = true; c.clipRect = {0, 0, 150, 300}; }, false},
        {"under a panel grown to twice its size", At(2, {200, 150}, {20, 20}), [](DrawCommand& c) { c.size = {400, 400}; }, true},
        {"under a curtain drawn at any size", At(2, {200, 150}, {20, 20}),
         [](DrawCommand& c) { c.texture = 3; c.size = {300, 300}; }, true},
    };
    for (const Case& c : cases) {
        engine::RecordedFrame frame;
        frame.Begin(Color::Black());
        frame.Add(c.under);
        DrawCommand cover = panel;
        // An empty function leaves the panel as it is; calling it would throw
        // std::bad_function_call.
        if (c.coverChange) c.coverChange(cover);
        frame.Add(cover);
        engine::Covers covers;
        covers.Find(frame, SCREEN_H, PictureOf);
        EXPECT_EQ(covers.HiddenAfter(frame, 0, SCREEN_H), c.hidden) << c.what;
        EXPECT_FALSE(covers.HiddenAfter(frame, 1, SCREEN_H)) << c.what << ": nothing is drawn after the cover";
    }
}

TEST(Covers, TheBiggestOpaquePartDrawnLaterIsWhatACallMayLeaveOut) {
    engine::RecordedFrame frame;
    frame.Begin(Color::Black());
    frame.Add(At(2, {10, 10}, {20, 20}));
    frame.Add(At(1, {200, 150}, {200, 200}));
    frame.Add(At(9, {50, 50}, {10, 10}));  // unknown: hides nothing
    frame.Add(At(3, {150, 150}, {300, 300}));
    engine::Covers covers;
    covers.Find(frame, SCREEN_H, PictureOf);
    EXPECT_EQ(covers.After(0), (RectI{0, 0, 300, 300})) << "the curtain, bigger than the panel's middle";
    EXPECT_EQ(covers.After(1), (RectI{0, 0, 300, 300}));
    EXPECT_EQ(covers.After(3), RectI{}) << "nothing is drawn after the last";
    // Drops the curtain, the last call. The same Covers is used again, so nothing of the first
    // search may stay behind.
    frame.calls.pop_back();
    covers.Find(frame, SCREEN_H, PictureOf);
    EXPECT_EQ(covers.After(0), (RectI{120, 70, 160, 160})) << "the panel's middle, in top-left pixels";
}
