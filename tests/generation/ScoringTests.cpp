/*
 * Pins the scoring arithmetic to fixed numbers: level scores, time limits, stars and the player's
 * title. Each test builds its own default ScoreRules and compares plain calls with expected
 * values, so the tests share no state and can run in any order. Board and rotation mode set the
 * top score, the piece count adds to the ideal time, and time and hints then move the result.
 * Stars and titles are shares of the top scores, so a change to the base scores shifts their
 * bounds too.
 */
#include <gtest/gtest.h>

#include "generation/ScoreRules.h"

namespace tessera::generation {
namespace {

TEST(Scoring, ScoreTableForHintsAndTime) {
    struct Case {
        bool noTurning;
        int hints;
        int seconds;
        int score;
    };
    // Board 0 with 10 pieces: ideal time 40 s (60 s with rotation).
    const Case cases[] = {
        {true, 0, 0, 4027},     {true, 0, 40, 4000},    {true, 0, 940, 3400},   {true, 0, 1840, 2800},
        {true, 0, 5000, 2800},  {true, 1, 0, 2808},     {true, 1, 40, 2799},    {true, 1, 940, 2592},
        {true, 1, 1840, 2385},  {true, 1, 9999, 2385},  {true, 2, 0, 2392},     {true, 2, 40, 2384},
        {true, 2, 940, 2215},   {true, 2, 1840, 2045},  {true, 3, 0, 2050},     {true, 3, 40, 2044},
        {true, 3, 940, 1905},   {true, 3, 1840, 1766},  {false, 0, 60, 6000},   {false, 0, 1860, 4200},
        {false, 0, 4000, 4200}, {false, 1, 60, 4199},   {false, 1, 1860, 3576}, {false, 1, 3000, 3576},
    };
    // Without hints or rotation the score falls in a straight line from 4000 at 40 s to 2800 at
    // 1840 s, two thirds of a point per second, and then stays there. Finishing 40 s early adds 40
    // * 2 / 3 = 26.7, hence 4027.
    const ScoreRules stats;
    for (const Case& c : cases)
        EXPECT_EQ(stats.BoardScore(0, c.noTurning, 10, c.seconds, c.hints), c.score)
            << (c.noTurning ? "off" : "on") << " hints " << c.hints << " at " << c.seconds << " s";
}

TEST(Scoring, FivePiecesWithHintsKeepOnlyTheBaseAndTheTimeTerm) {
    // k = 0: the exponential terms vanish; B = 2800 on board 0 without rotation.
    const ScoreRules stats;
    EXPECT_EQ(stats.BoardScore(0, true, 5, 20, 1), 2799);          // ideal time 20 s
    // The time term grows from 0 to 1 over the 1800 s after the ideal time, on top of 2799.
    // Halfway it is exactly 0.5, which gives 0 only when halves round to even; rounding half up
    // would make this 2800.
    EXPECT_EQ(stats.BoardScore(0, true, 5, 20 + 900, 1), 2799);    // round(0.5) is 0
    EXPECT_EQ(stats.BoardScore(0, true, 5, 20 + 1800, 3), 2800);   // round(1)
    EXPECT_EQ(stats.BoardScore(0, true, 5, 20 + 1801, 2), 2800);   // beyond: + 1
}

TEST(Scoring, HintsNeverRaiseTheScoreOfASmallLevel) {
    // Small boards are often tiled by four pieces; more hints must never pay.
    const ScoreRules stats;
    for (bool noTurning : {true, false}) {
        for (int pieces : {4, 5, 6}) {
            // 16 s is the ideal time of four pieces without rotation, at 4 s each; 4000 s lies
            // past the point where time stops counting.
            for (int seconds : {0, 16, 600, 4000}) {
                int previous = stats.BoardScore(0, noTurning, pieces, seconds, 0);
                for (int hints = 1; hints <= pieces; ++hints) {
                    const int score = stats.BoardScore(0, noTurning, pieces, seconds, hints);
                    EXPECT_LE(score, previous) << pieces << " pieces, " << hints << " hints at " << seconds << " s";
                    // Neighbouring hint counts may tie, but a single hint must already put the top
                    // score out of reach, even at 0 s.
                    EXPECT_LT(score, stats.MaxScoreBoard(0, noTurning));
                    previous = score;
                }
            }
        }
    }
    // Four pieces with hints score as five pieces do.
    EXPECT_EQ(stats.BoardScore(0, true, 4, 16, 3), stats.BoardScore(0, true, 5, 16, 3));
}

TEST(Scoring, MaxScorePerGroupAndWholeGame) {
    const int withoutRotation[] = {4000, 4400, 4800, 5200, 5600, 6000, 6400, 6800};
    const int withRotation[] = {6000, 6600, 7200, 7800, 8400, 9000, 9600, 10200};
    const ScoreRules stats;
    for (int board = 0; board < 48; ++board) {
        EXPECT_EQ(stats.MaxScoreBoard(board, true), withoutRotation[board / 6]) << board;
        EXPECT_EQ(stats.MaxScoreBoard(board, false), withRotation[board / 6]) << board;
    }
    // Six boards per group give 6 * (43200 + 64800) = 648000 over both tables, and the game total
    // is twice that.
    EXPECT_EQ(stats.MaxGameScore(), 1296000);
}

TEST(Scoring, TimeLimits) {
    struct Case {
        int board;
        bool noTurning;
        int pieces;
        int maxTime;
    };
    const Case cases[] = {{0, true, 10, 44}, {5, false, 10, 72},  {42, true, 10, 74},
                          {47, false, 10, 122}, {0, true, 20, 88}, {3, false, 20, 144}};
    const ScoreRules stats;
    // The expected limits fit the ideal time plus 10 percent without rotation and 20 percent with
    // it, fraction dropped: 68 * 1.1 = 74.8 becomes 74.
    for (const Case& c : cases) EXPECT_EQ(stats.MaxTime(c.board, c.noTurning, c.pieces), c.maxTime) << c.board;
    EXPECT_EQ(stats.IdealSeconds(42, true, 10), 68);
}

TEST(Scoring, StarThresholdsUseSinglePrecisionLevels) {
    struct Case {
        bool noTurning;
        int score;
        int stars;
    };
    const Case cases[] = {
        {false, 5820, 5}, {false, 5819, 4}, {false, 3899, 4}, {false, 3898, 3}, {false, 2400, 3},
        {false, 2399, 2}, {false, 600, 2},  {false, 599, 1},  {false, -50, 1},  {true, 3880, 5},
        {true, 3879, 4},  {true, 2600, 4},  {true, 1600, 3},  {true, 400, 2},   {true, 399, 1},
        {true, 99999, 5},
    };
    const ScoreRules stats;
    // The bounds are 97, 65, 40 and 10 percent of the top score. In single precision 0.65 is
    // slightly below 65 percent, so with a top score of 6000 a score of 3899 already earns four
    // stars, not just 3900. Scores below zero or above the top still give one and five stars.
    for (const Case& c : cases)
        EXPECT_EQ(stats.BoardStars(0, c.noTurning, 10, c.score), c.stars) << c.score;
}

TEST(Scoring, PlayerStatusBounds) {
    struct Case {
        int score;
        std::string_view status;
    };
    // The same four shares as for stars, taken of 1296000: 10 percent is 129600 and 65 percent is
    // 842400. Zero has a title of its own.
    const Case cases[] = {{0, "NEWBIE"},           {1, "NOVICE"},      {129599, "NOVICE"},
                          {129600, "EXPERIENCED"}, {518400, "SPECIALIST"}, {842399, "SPECIALIST"},
                          {842400, "EXPERT"},      {1257119, "EXPERT"},    {1257120, "GENIUS"}};
    const ScoreRules stats;
    for (const Case& c : cases) EXPECT_EQ(stats.GlobalStatistic(c.score), c.status) << c.score;
}

}  // namespace
}  // namespace tessera::generation
