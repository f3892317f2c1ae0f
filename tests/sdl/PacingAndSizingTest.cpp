// The backend's SDL-free parts: frame pacing, SVG sizing, font choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/FontFinder.h"
#include "engine/sdl/FrameClock.h"
#include "engine/sdl/SvgSizing.h"

namespace {

using engine::sdl::FrameClock;

// In fixed mode time is counted in frames ended, not read from the argument: Now gives 0 before
// the first EndFrame, and 600 frames of 1/60 s give 10 s whatever times are passed in.
TEST(FrameClock, FixedStepAdvancesExactlyOneSixtiethPerFrame) {
    FrameClock clock(true);
    EXPECT_EQ(clock.Now(123.0), 0.0) << "the real clock is ignored";
    for (int i = 0; i < 600; ++i) EXPECT_EQ(clock.EndFrame(5.0 + i), 0.0) << "fixed step never sleeps";
    EXPECT_DOUBLE_EQ(clock.Now(0.0), 10.0) << "600 frames are exactly ten seconds";
}

// EndFrame returns the seconds left to sleep. Deadlines lie on a 20 ms grid from the first call:
// 1.020, 1.040, 1.060. Counted from the previous call instead, the frame ending at 1.030 would be
// due at 1.025 and get no sleep.
TEST(FrameClock, PacesToEvenDeadlinesAndRestartsAfterAStall) {
    FrameClock clock(false);
    clock.SetTargetFps(50);  // 20 ms frames
    EXPECT_DOUBLE_EQ(clock.EndFrame(1.000), 0.0) << "the first frame sets the schedule";
    EXPECT_NEAR(clock.EndFrame(1.005), 0.015, 1e-9) << "a quick frame sleeps to its deadline";
    EXPECT_NEAR(clock.EndFrame(1.030), 0.010, 1e-9) << "a slow frame is made up by the next";
    // 1.500 is far past the 1.060 deadline, so the grid starts again there and the next deadline
    // is 1.520, which leaves 0.019 at 1.501. On the old grid that call would still be late and
    // would not sleep.
    EXPECT_NEAR(clock.EndFrame(1.500), 0.0, 1e-9) << "a stall does not make frames race to catch up";
    EXPECT_NEAR(clock.EndFrame(1.501), 0.019, 1e-9);
}

TEST(FrameClock, NoTargetMeansNoSleep) {
    FrameClock clock(false);
    clock.SetTargetFps(0);
    EXPECT_EQ(clock.EndFrame(1.0), 0.0);
    EXPECT_EQ(clock.EndFrame(1.001), 0.0);
    // Without fixed step, Now hands back the given time as it is, not counted from the first
    // frame.
    EXPECT_EQ(clock.Now(2.5), 2.5);
}

TEST(SvgSizing, SetsTheRootSizeAndKeepsTheDrawing) {
    struct Case {
        const char* svg;
        const char* mustContain;
    };
    // The last case stretches a square 2 x 2 drawing to 64 x 32, which needs preserveAspectRatio
    // none; its expected text also pins where the new attributes go.
    const Case cases[] = {
        // A viewBox is kept as the drawing's own coordinates.
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 5" width="10" height="5"><rect/></svg>)",
         R"(viewBox="0 0 10 5")"},
        // Without one it is made from the original size.
        {R"(<svg width="10px" height='5'><rect/></svg>)", R"(viewBox="0 0 10.000000 5.000000")"},
        // The prolog and comments are passed over; a "<svgx" tag is not the root.
        {R"(<?xml version="1.0"?><!-- <svg width="1"> --><svgx/><svg viewBox="0 0 2 2"><g/></svg>)",
         R"(<svgx/><svg viewBox="0 0 2 2" width="64" height="32" preserveAspectRatio="none"><g/>)"},
    };
    for (const auto& c : cases) {
        const std::string out = engine::sdl::SizeSvgRoot(c.svg, 64, 32);
        EXPECT_NE(out.find(c.mustContain), std::string::npos) << out;
        EXPECT_NE(out.find(R"(width="64")"), std::string::npos) << out;
        EXPECT_NE(out.find(R"(height="32")"), std::string::npos) << out;
        EXPECT_NE(out.find(R"(preserveAspectRatio="none")"), std::string::npos) << out;
        EXPECT_NE(out.find("</svg>"), std::string::npos) << out;
    }
}

TEST(SvgSizing, TextWithoutAnSvgRootIsLeftAlone) {
    EXPECT_EQ(engine::sdl::SizeSvgRoot("not a picture", 8, 8), "not a picture");
}

class FontFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tessera_fonts_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The directory name can repeat between runs, and a font left from an earlier one would be
        // found by the directory search.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The content is no real font, so these tests hold only while the finder chooses by file name
    // and existence. A subdirectory in the name must already exist, since opening a stream creates
    // none.
    std::string Touch(const std::string& name) {
        const auto path = root / name;
        std::ofstream(path) << "font";
        return path.string();
    }
    std::filesystem::path root;
};

TEST_F(FontFinderTest, PrefersTheListedFilesInOrder) {
    const std::string second = Touch("Second.ttf");
    const std::string bold = Touch("Second-Bold.ttf");
    engine::sdl::FontFinder finder({(root / "Missing.ttf").string(), second}, {bold}, {root.string()});
    EXPECT_EQ(finder.Find().regular, second);
    EXPECT_EQ(finder.Find().bold, bold);
}

// The listed file is absent, so the search must go down into sub, pass over the text file and tell
// bold from regular by name.
TEST_F(FontFinderTest, FallsBackToAnyInstalledFont) {
    const std::string plain = Touch("sub/Other.ttf");
    const std::string bold = Touch("sub/Other-Bold.ttf");
    Touch("sub/readme.txt");
    engine::sdl::FontFinder finder({(root / "Andika.ttf").string()}, {}, {root.string()});
    EXPECT_EQ(finder.Find().regular, plain);
    EXPECT_EQ(finder.Find().bold, bold);
}

TEST_F(FontFinderTest, ARegularFaceStandsInForBoldAndNothingFoundIsEmpty) {
    const std::string plain = Touch("Only.ttf");
    EXPECT_EQ(engine::sdl::FontFinder({}, {}, {root.string()}).Find().bold, plain);
    // A search directory that does not exist must give empty paths, not an exception.
    const auto none = engine::sdl::FontFinder({}, {}, {(root / "nowhere").string()}).Find();
    EXPECT_TRUE(none.regular.empty());
    EXPECT_TRUE(none.bold.empty());
}

}  // namespace
