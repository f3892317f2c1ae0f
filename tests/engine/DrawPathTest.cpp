/*
 * Pins down how a picture gets drawn: ChooseDrawPath picks a path from a DrawFacts,
 * WantsTintedCopy says whether the draw earns a tinted copy, and AngleStep rounds an angle to a
 * numbered step. They are called as plain functions, with no window, renderer or texture. The
 * first two tests start from Picture() and change only the facts a case is about, so a row shows
 * which fact tips the choice.
 */
#include "engine/DrawPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Color;
using engine::DrawFacts;
using engine::DrawPath;

namespace {

// Gives a path as text, so that a failed check prints the two names instead of an enum's raw
// value.
const char* Name(DrawPath path) {
    switch (path) {
        case DrawPath::Fill: return "Fill";
        case DrawPath::QuarterTurned: return "QuarterTurned";
        case DrawPath::Angled: return "Angled";
        case DrawPath::FadedOnWindow: return "FadedOnWindow";
        case DrawPath::CutAround: return "CutAround";
        case DrawPath::SolidMiddle: return "SolidMiddle";
        case DrawPath::Copy: return "Copy";
        case DrawPath::Turned: return "Turned";
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new path. Only a value outside those listed gets here.
    return "?";
}

// A readable 100 x 100 picture drawn whole at its own size by the software renderer.
DrawFacts Picture() {
    // Fields not set here keep their defaults, and the first case shows that they lead to Copy.
    // Equal texels and landed mean that nothing is scaled.
    DrawFacts f;
    f.software = true;
    f.readable = true;
    f.texels = {100, 100};
    f.landed = {100, 100};
    return f;
}

struct Case {
    std::string what;
    std::function<void(DrawFacts&)> change;
    DrawPath expected;
};

}  // namespace

TEST(DrawPath, EachDrawTakesTheCheapestPathThatGivesTheSamePixels) {
    // Rows that differ in one fact show which rule wins. Being partly hidden beats an opaque
    // middle; one colour beats tint and scaling, but not a turn of 30 degrees. The limit for
    // angled copies is not on the longest side: 186 x 372 (69192 texels) is Angled, 300 x 300
    // (90000) is Turned. noQuarterCopy, noAngledCopy and noFade each rule out a path, and the
    // choice falls to another: 90 degrees to Angled, 33 degrees to Turned, a big fade to Copy.
    const Case cases[] = {
        {"plain picture", [](DrawFacts&) {}, DrawPath::Copy},
        {"one colour", [](DrawFacts& f) { f.uniform = true; }, DrawPath::Fill},
        {"one colour, tinted and scaled", [](DrawFacts& f) { f.uniform = true; f.tint = {1, 0, 0, 0.5f}; f.landed = {300, 20}; },
         DrawPath::Fill},
        {"one colour, turned", [](DrawFacts& f) { f.uniform = true; f.angle = 30; }, DrawPath::Angled},
        {"one colour on the GPU", [](DrawFacts& f) { f.uniform = true; f.software = false; }, DrawPath::Copy},
        {"a filled rectangle", [](DrawFacts& f) { f.rectangle = true; f.uniform = true; f.landed = {900, 20}; }, DrawPath::Fill},
        {"a filled rectangle on the GPU", [](DrawFacts& f) { f.rectangle = true; f.software = false; }, DrawPath::Fill},
        {"a quarter turn", [](DrawFacts& f) { f.angle = 90; }, DrawPath::QuarterTurned},
        {"three quarters backwards", [](DrawFacts& f) { f.angle = -270; }, DrawPath::QuarterTurned},
        {"a whole turn is upright", [](DrawFacts& f) { f.angle = 360; }, DrawPath::Copy},
        {"a quarter turn of a part of a picture", [](DrawFacts& f) { f.angle = 90; f.wholePicture = false; },
         DrawPath::Turned},
        {"a quarter turn whose copy failed, small", [](DrawFacts& f) { f.angle = 90; f.noQuarterCopy = true; },
         DrawPath::Angled},
        {"a free angle, small", [](DrawFacts& f) { f.angle = 33; }, DrawPath::Angled},
        {"a free angle, a balloon at full screen", [](DrawFacts& f) { f.angle = 10; f.texels = f.landed = {186, 372}; },
         DrawPath::Angled},
        {"a free angle, bigger than a copy is kept for", [](DrawFacts& f) { f.angle = 10; f.texels = f.landed = {300, 300}; },
         DrawPath::Turned},
        {"within half a step of upright", [](DrawFacts& f) { f.angle = 1.4f; }, DrawPath::Copy},
        {"a free angle whose copy failed", [](DrawFacts& f) { f.angle = 33; f.noAngledCopy = true; }, DrawPath::Turned},
        {"a free angle, unreadable", [](DrawFacts& f) { f.angle = 33; f.readable = false; }, DrawPath::Turned},
        {"a free angle on the GPU", [](DrawFacts& f) { f.angle = 90; f.software = false; }, DrawPath::Turned},
        {"a big picture fading", [](DrawFacts& f) { f.texels = f.landed = {400, 300}; f.tint = {1, 1, 1, 0.5f}; },
         DrawPath::FadedOnWindow},
        {"a big picture fading, scaled", [](DrawFacts& f) { f.texels = {400, 300}; f.landed = {200, 250}; f.tint = {1, 1, 1, 0.5f}; },
         DrawPath::FadedOnWindow},
        {"a small picture fading", [](DrawFacts& f) { f.tint = {1, 1, 1, 0.5f}; }, DrawPath::Copy},
        {"a big picture tinted, not only faded", [](DrawFacts& f) { f.texels = f.landed = {400, 300}; f.tint = {1, 0.5f, 1, 0.5f}; },
         DrawPath::Copy},
        {"a big fade that could not be blended on the window",
         [](DrawFacts& f) { f.texels = f.landed = {400, 300}; f.tint = {1, 1, 1, 0.5f}; f.noFade = true; }, DrawPath::Copy},
        {"a big fade from a copy", [](DrawFacts& f) { f.texels = f.landed = {400, 300}; f.tint = {1, 1, 1, 0.5f}; f.source = DrawFacts::Source::TintedCopy; },
         DrawPath::Copy},
        {"partly hidden", [](DrawFacts& f) { f.cut = true; }, DrawPath::CutAround},
        {"partly hidden, a quarter-turned copy", [](DrawFacts& f) { f.cut = true; f.source = DrawFacts::Source::QuarterCopy; },
         DrawPath::CutAround},
        {"an opaque middle", [](DrawFacts& f) { f.solidMiddle = true; }, DrawPath::SolidMiddle},
        {"an opaque middle, partly hidden", [](DrawFacts& f) { f.solidMiddle = true; f.cut = true; }, DrawPath::CutAround},
        {"an opaque middle, scaled", [](DrawFacts& f) { f.solidMiddle = true; f.landed = {120, 100}; }, DrawPath::Copy},
        {"an opaque middle, tinted", [](DrawFacts& f) { f.solidMiddle = true; f.tint = {1, 0.9f, 1, 1}; }, DrawPath::Copy},
        {"an opaque middle of a tinted copy", [](DrawFacts& f) { f.solidMiddle = true; f.source = DrawFacts::Source::TintedCopy; },
         DrawPath::Copy},
        {"an opaque middle, a part of the picture", [](DrawFacts& f) { f.solidMiddle = true; f.wholePicture = false; },
         DrawPath::Copy},
        {"opaque all over: copied whole already", [](DrawFacts& f) { f.solidMiddle = true; f.opaque = true; }, DrawPath::Copy},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so one row's changes can't reach the next.
        DrawFacts facts = Picture();
        c.change(facts);
        EXPECT_STREQ(Name(engine::ChooseDrawPath(facts)), Name(c.expected)) << c.what;
    }
}

TEST(DrawPath, OnlyATintedPictureThatIsNotABigFadeEarnsATintedCopy) {
    struct TintCase {
        const char* what;
        Color tint;
        engine::Vec2i texels;
        DrawFacts::Source source;
        bool wanted;
    };
    // A fade is white with alpha below 1. At 400 x 300 it earns no copy, as such a draw is blended
    // on the window; at 100 x 100 it earns one. With red at 0.5 the big picture earns one too. A
    // draw that already comes from a quarter-turned copy does not.
    const TintCase cases[] = {
        {"untinted", Color::White(), {100, 100}, DrawFacts::Source::Picture, false},
        {"tinted", {1, 0.5f, 0.5f, 1}, {100, 100}, DrawFacts::Source::Picture, true},
        {"a small fade", {1, 1, 1, 0.5f}, {100, 100}, DrawFacts::Source::Picture, true},
        {"a big fade", {1, 1, 1, 0.5f}, {400, 300}, DrawFacts::Source::Picture, false},
        {"a big tint", {0.5f, 1, 1, 0.5f}, {400, 300}, DrawFacts::Source::Picture, true},
        {"a quarter-turned copy", {1, 0.5f, 0.5f, 1}, {100, 100}, DrawFacts::Source::QuarterCopy, false},
    };
    for (const TintCase& c : cases) {
        DrawFacts facts = Picture();
        facts.tint = c.tint;
        // Both sizes are set together, so none of these rows is a scaled draw.
        facts.texels = facts.landed = c.texels;
        facts.source = c.source;
        EXPECT_EQ(engine::WantsTintedCopy(facts), c.wanted) << c.what;
    }
}

TEST(DrawPath, AnglesFallOnTheNearestStep) {
    // 180 degrees at step 60 makes a step 3 degrees and a whole turn 120 steps. 1.4 / 3 is 0.47
    // and rounds to 0; 1.6 / 3 is 0.53 and rounds to 1. -3 wraps to 357, step 119. 359 rounds up
    // to 120, which wraps to 0, and 726 less two turns leaves 6, step 2.
    const std::pair<float, int> cases[] = {{0, 0}, {1.4f, 0}, {1.6f, 1}, {3, 1}, {-3, 119}, {359, 0}, {720 + 6, 2}, {180, 60}};
    for (const auto& [angle, step] : cases) EXPECT_EQ(engine::AngleStep(angle), step) << angle;
}
