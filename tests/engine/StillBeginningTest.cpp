/*
 * Checks how a frame is planned when its leading draw calls repeat those of the frame before:
 * drawn whole, drawn while a picture of the still calls is made, or drawn over a copy of that
 * picture. PlanAll takes the backend's part and keeps its order of calls: FrameBegun, PlanFor,
 * Made with its pixels after a Make, then Used unless the frame is drawn whole. The kept picture
 * lives in the StillBeginning object from frame to frame, so each sequence needs an object of its
 * own.
 */
#include "engine/StillBeginning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::StillBeginning;
using Step = engine::StillBeginning::Step;

namespace {

constexpr size_t SCREEN = 100 * 50;

// A frame of pictures 1, 2, ... at the given x places (a changed place is a changed call).
engine::RecordedFrame Frame(const std::vector<float>& xs) {
    engine::RecordedFrame f;
    f.Begin(engine::Color::Black());
    // The texture depends only on the index, so a call at the same index matches between two
    // frames exactly when its x does.
    for (size_t i = 0; i < xs.size(); ++i) {
        engine::DrawCommand c;
        c.texture = static_cast<engine::TextureId>(i + 1);
        c.center = {xs[i], 10};
        c.size = {10, 10};
        f.Add(c);
    }
    return f;
}

// Plans `frames` one after another, each after the one before it on screen;
// a Make keeps a screen of pixels, as the backend does.
std::vector<StillBeginning::Plan> PlanAll(StillBeginning& under, const std::vector<engine::RecordedFrame>& frames,
                                      size_t screen = SCREEN) {
    std::vector<StillBeginning::Plan> plans;
    // Starts empty, so the first frame has nothing to match and is planned whole.
    engine::RecordedFrame shown;
    for (const auto& frame : frames) {
        under.FrameBegun();
        const StillBeginning::Plan plan = under.PlanFor(frame, shown, screen);
        if (plan.step == Step::Make) {
            under.Made(frame, plan.calls);
            under.Pixels().assign(screen, 0);
        }
        if (plan.step != Step::Whole) under.Used();
        plans.push_back(plan);
        shown = frame;
    }
    return plans;
}

}  // namespace

TEST(StillBeginning, KeptWhenManyCallsStayAndCopiedWhileTheyDo) {
    const auto still = [](float moving) { return Frame({1, 2, 3, 4, 5, moving}); };
    struct Case {
        std::string what;
        std::vector<engine::RecordedFrame> frames;
        std::vector<Step> steps;
        size_t lastCalls;
    };
    // In the last case the sixth call reaches x = 6 in frame 2 and matches the frame before in
    // frames 3 and 4, so frame 4 makes the picture again with six calls instead of five.
    const Case cases[] = {
        {"the last call moving: kept once, then copied", {still(0), still(1), still(2), still(3)},
         {Step::Whole, Step::Make, Step::Copy, Step::Copy}, 5},
        {"too few still beneath", {Frame({1, 2, 3, 0}), Frame({1, 2, 3, 1}), Frame({1, 2, 3, 2})},
         {Step::Whole, Step::Whole, Step::Whole}, 0},
        {"nothing moves: nothing to keep", {still(0), still(0)}, {Step::Whole, Step::Whole}, 0},
        {"what lies beneath changes: made again", {still(0), still(1), Frame({9, 2, 3, 4, 5, 2}), Frame({9, 2, 3, 4, 5, 3})},
         {Step::Whole, Step::Make, Step::Whole, Step::Make}, 5},
        {"more comes to rest for two frames: kept again with it",
         {Frame({1, 2, 3, 4, 5, 0, 0}), Frame({1, 2, 3, 4, 5, 1, 1}), Frame({1, 2, 3, 4, 5, 6, 2}), Frame({1, 2, 3, 4, 5, 6, 3}),
          Frame({1, 2, 3, 4, 5, 6, 4}), Frame({1, 2, 3, 4, 5, 6, 5})},
         {Step::Whole, Step::Make, Step::Copy, Step::Copy, Step::Make, Step::Copy}, 6},
    };
    for (const Case& c : cases) {
        StillBeginning under;
        const auto plans = PlanAll(under, c.frames);
        ASSERT_EQ(plans.size(), c.steps.size()) << c.what;
        for (size_t i = 0; i < plans.size(); ++i)
            EXPECT_EQ(static_cast<int>(plans[i].step), static_cast<int>(c.steps[i])) << c.what << ", frame " << i;
        EXPECT_EQ(plans.back().calls, c.lastCalls) << c.what;
    }
}

TEST(StillBeginning, ANewScreenSizeOrALongIdleMakesItAgain) {
    StillBeginning under;
    const auto still = [](float moving) { return Frame({1, 2, 3, 4, 5, moving}); };
    PlanAll(under, {still(0), still(1)});
    ASSERT_EQ(under.Bytes(), SCREEN * 4);
    engine::RecordedFrame shown = still(1);
    // With the screen unchanged this frame would be a Copy, as in the cases above; the kept pixels
    // no longer fit the doubled size.
    EXPECT_EQ(under.PlanFor(still(2), shown, SCREEN * 2).step, Step::Make) << "the window grew";

    // Frames begin without Used being called, one more than IDLE_FRAMES of them, to pass the
    // limit.
    for (int i = 0; i <= StillBeginning::IDLE_FRAMES; ++i) under.FrameBegun();
    EXPECT_EQ(under.Bytes(), 0u) << "let go when idle";
    EXPECT_EQ(under.Calls(), 0u);
}
