/*
 * Checks the helpers that turn seconds into a clock text, count digits, split a packed colour and
 * centre a grid. They are static and are called here without an engine or a scene. The tables for
 * time and digits stay close to the values where the result changes its form.
 */
#include "ui/Utils.h"

#include <gtest/gtest.h>

namespace {

using ui::Utils;

TEST(Utils, GetFormattedTime) {
    struct Case {
        float seconds;
        const char* expected;
    };
    // Fractions are cut, not rounded: 59.9 stays at 00:59. The hours appear from 3600 on, without
    // a leading zero, and go away again when they wrap to 0.
    const Case cases[] = {
        {0.0f, "00:00"},     {59.9f, "00:59"},     {75.4f, "01:15"},   {600.0f, "10:00"},
        {3599.9f, "59:59"},  {3600.0f, "1:00:00"}, {3725.0f, "1:02:05"}, {36000.0f, "10:00:00"},
        {86400.0f, "00:00"},  // hours wrap at 24
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetFormattedTime(c.seconds, ""), c.expected) << c.seconds;
    EXPECT_EQ(Utils::GetFormattedTime(75.4f, "Time "), "Time 01:15");
}

TEST(Utils, GetIntLength) {
    struct Case {
        int value;
        int digits;
    };
    // Zero and negative numbers count as one digit, whatever their length. The last value is the
    // largest int, where a next power of ten would no longer fit.
    const Case cases[] = {{0, 1},   {-1, 1},   {-12345, 1}, {1, 1},     {9, 1},         {10, 2},
                          {99, 2},  {100, 3},  {999, 3},    {1000, 4},  {2147483647, 10}};
    for (const auto& c : cases) EXPECT_EQ(Utils::GetIntLength(c.value), c.digits) << c.value;
}

TEST(Utils, HexToRgb) {
    EXPECT_EQ(Utils::HexToRgb(0xFFFFFF), engine::Color::White());
    // One byte for each channel, red highest: AF is 175 and 4D is 77. Alpha is not in the number
    // and comes out as 1.
    const engine::Color green = Utils::HexToRgb(0x00AF4D);
    EXPECT_FLOAT_EQ(green.r, 0.0f);
    EXPECT_FLOAT_EQ(green.g, 175.0f / 255.0f);
    EXPECT_FLOAT_EQ(green.b, 77.0f / 255.0f);
    EXPECT_FLOAT_EQ(green.a, 1.0f);
}

TEST(Utils, CalculateCenterOffset) {
    // Cells of 80 pixels at 100 pixels per unit: 0.8 units apart.
    const engine::Vec2 spacing{80, 80};
    const engine::Vec2 one = Utils::CalculateCenterOffset(1, 1, spacing, 100);
    EXPECT_FLOAT_EQ(one.x, 0.0f);
    EXPECT_FLOAT_EQ(one.y, 0.0f);
    // The offset is half the distance between the first and last cell centres, so gaps count, not
    // cells: 15 columns have 14 gaps, 0.8 * 14 / 2 = 5.6, and 12 rows give 4.4.
    const engine::Vec2 board = Utils::CalculateCenterOffset(15, 12, spacing, 100);
    EXPECT_FLOAT_EQ(board.x, 0.8f * 14 * 0.5f);
    EXPECT_FLOAT_EQ(board.y, 0.8f * 11 * 0.5f);
}

}  // namespace
