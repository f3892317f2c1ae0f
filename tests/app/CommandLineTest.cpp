/*
 * Pins down what the command line parser accepts, what it refuses and how its options affect each
 * other. Good input is checked option by option on the parsed result, starting from the defaults
 * of an empty line. Bad input goes through one table that pairs arguments with a piece of the
 * expected error. Further cases cover the answers the options work out from several flags
 * together, such as whether a run ends with its level, and the usage text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using app::ParseCommandLine;

// Lets a case write its arguments as a braced list. They come without the program's name.
app::ParseResult Parse(std::initializer_list<std::string_view> args) { return ParseCommandLine(args); }

TEST(CommandLine, NoArgumentsGiveAWindowedRealTimeRun) {
    const auto r = Parse({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.offscreen);
    EXPECT_FALSE(r.options.fixedStep);
    // Zero stands for "not given": the parser refuses an explicit --frames 0, so the two cannot be
    // confused.
    EXPECT_EQ(r.options.frames, 0);
    // Unset differs from false, which is what --windowed stores.
    EXPECT_FALSE(r.options.fullscreen.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_FALSE(r.options.adsFail) << "advertisements load unless a tester asks otherwise";
}

TEST(CommandLine, EveryFlagSetsItsOption) {
    // Mixes the two spellings of a value, as the next argument and after an equals sign. The seed
    // is the largest 32-bit number; one more is refused in the table of bad input.
    const auto r = Parse({"--offscreen", "--data-dir", "/tmp/d", "--frames", "240", "--screenshot=out.png",
                          "--seed", "4294967295", "--fullscreen", "--ads-fail", "--size=800x1200"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.offscreen);
    EXPECT_TRUE(r.options.fixedStep) << "offscreen runs step the clock exactly";
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.frames, 240);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.fullscreen, true);
    EXPECT_TRUE(r.options.adsFail);
    EXPECT_EQ(r.options.size, (std::pair{800, 1200}));
}

TEST(CommandLine, LastWindowChoiceWins) {
    // Both orders are tried, so neither flag can win by a fixed priority.
    EXPECT_EQ(Parse({"--fullscreen", "--windowed"}).options.fullscreen, false);
    EXPECT_EQ(Parse({"--windowed", "--fullscreen"}).options.fullscreen, true);
}

TEST(CommandLine, RendererIsChosenByName) {
    // Zero is kept for "no renderer named", which leaves the named ones to count from 1.
    EXPECT_EQ(Parse({}).options.renderer, 0);
    EXPECT_EQ(Parse({"--renderer", "software"}).options.renderer, 1);
    EXPECT_EQ(Parse({"--renderer=gpu"}).options.renderer, 2);
    EXPECT_TRUE(Parse({"--profile"}).options.profile);
}

TEST(CommandLine, TheWayTheDemoPlaysIsChosenByName) {
    // Here zero is a real way of playing, the default. The flag needs --demo or --tour beside it;
    // alone it is an error.
    EXPECT_EQ(Parse({"--demo"}).options.input, 0) << "by dragging, unless asked";
    EXPECT_EQ(Parse({"--demo", "--input", "keyboard"}).options.input, 1);
    EXPECT_EQ(Parse({"--demo", "--input=gamepad"}).options.input, 2);
    EXPECT_EQ(Parse({"--tour", "--input", "taps"}).options.input, 3);
}

TEST(CommandLine, HelpAndVersionAreFlagsNotErrors) {
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

// A level that plays by itself ends the run; a demo keeps its results only in
// a folder named for them, never in the player's own progress.
TEST(CommandLine, ADemoEndsTheRunAndKeepsResultsOnlyInAFolderNamedForThem) {
    struct Case {
        std::initializer_list<std::string_view> args;
        bool exits;
        bool keepsProgress;
    };
    // The two answers vary separately. A level played offscreen ends the run yet keeps progress,
    // while a demo ends it and keeps progress only once --data-dir is given. --mode alone does not
    // end the run; --offscreen beside it does.
    const Case cases[] = {
        {{}, false, true},
        {{"--mode", "Hard"}, false, true},
        {{"--offscreen", "--mode", "Hard"}, true, true},
        {{"--demo"}, true, false},
        {{"--demo", "--offscreen"}, true, false},
        {{"--demo", "--data-dir", "/tmp/show"}, true, true},
        {{"--tour"}, false, true},
    };
    for (const Case& c : cases) {
        const auto r = ParseCommandLine(c.args);
        ASSERT_TRUE(r.Ok()) << r.error;
        // The streamed values are printed on failure, to tell which row of the table it was.
        EXPECT_EQ(r.options.ExitsAtLevelEnd(), c.exits) << r.options.demo << r.options.offscreen;
        EXPECT_EQ(r.options.KeepsPlayersProgress(), c.keepsProgress) << r.options.dataDir;
    }
}

struct BadCase {
    std::vector<std::string_view> args;
    std::string mentions;  // the error names what was wrong
};

TEST(CommandLine, BadInputIsOneLineNamingTheProblem) {
    // Each row breaks one rule: an unknown flag, a missing or malformed value, a number out of
    // range, or flags that do not go together. 4294967296 is one past the largest seed, and "12x"
    // shows that a number must be read to its end. Where a value is at fault the row usually looks
    // for that value in the error, otherwise for the flag or a phrase of the message. A new flag
    // that takes a value belongs here with its missing and malformed forms.
    const std::vector<BadCase> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--demo", "--input", "mouse"}, "mouse"},
        {{"--input", "taps"}, "goes with --demo"},
        {{"--no-quitting", "maybe"}, "maybe"},
        {{"--modes", "Easy"}, "Easy"},
        {{"-f"}, "-f"},
        {{"offscreen"}, "offscreen"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "positive"},
        {{"--frames", "-3"}, "-3"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames="}, "--frames"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--screenshot"}, "--screenshot"},
        {{"--offscreen=yes"}, "takes no value"},
        {{"--size", "800"}, "800"},
        {{"--size", "800x"}, "800x"},
        {{"--size", "x600"}, "x600"},
        {{"--size", "319x240"}, "319x240"},
        {{"--size", "800x4321"}, "800x4321"},
        {{"--size", "800x-600"}, "800x-600"},
        // No window, no pointer to move: refused in either order.
        {{"--real-mouse", "--demo", "--offscreen"}, "--real-mouse"},
        {{"--offscreen", "--demo", "--real-mouse"}, "--real-mouse"},
        {{"--tour", "--demo"}, "--demo"},
        {{"--tour-to-result"}, "--tour-to-result"},
        {{"--laps", "12"}, "--laps goes with --tour"},
        {{"--tour", "--laps", "0"}, "'0'"},
        {{"--tour", "--laps", "1001"}, "1001"},
        {{"--tour", "--laps", "3x"}, "3x"},
        // The next flag is not a value: no folder named "--demo".
        {{"--data-dir", "--demo"}, "--data-dir needs a value"},
        {{"--data-dir=--demo"}, "--data-dir needs a value"},
        {{"--screenshot", "--offscreen"}, "--screenshot needs a value"},
        {{"--frames", "--seed", "3"}, "--frames needs a value"},
        {{"--renderer", "opengl"}, "opengl"},
        {{"--profile=1"}, "takes no value"},
    };
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_FALSE(r.Ok()) << c.mentions;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        // The error has to stay a single line, without even a line break at its end.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

// The tour walks the menus itself: its mode and board choose what it plays,
// they do not skip the menus.
TEST(CommandLine, TourKeepsTheMenusWithItsModeAndBoard) {
    const auto r = Parse({"--tour", "--mode", "HardTimed", "--board", "7"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.options.tour);
    EXPECT_FALSE(r.options.StartsInLevel());
    EXPECT_EQ(r.options.mode, 3);
    EXPECT_EQ(r.options.board, 7);
    // The contrast to the tour: without it, --mode by itself goes straight into a level.
    EXPECT_TRUE(Parse({"--mode", "Hard"}).options.StartsInLevel());
    EXPECT_EQ(Parse({"--tour", "--laps=12"}).options.laps, 12);
}

TEST(CommandLine, UsageListsEveryFlag) {
    const std::string usage = app::Usage();
    // The placeholder is part of the text looked for, so renaming DIR or FILE in the usage fails
    // here too. Flags are checked only when listed, so a new one has to be added by hand.
    for (const char* flag : {"--offscreen", "--data-dir DIR", "--fixed-step", "--frames N", "--screenshot FILE",
                             "--seed N", "--fullscreen", "--windowed", "--ads-fail", "--tour", "--laps N", "--help", "--version",
                             "--profile", "--renderer NAME"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
