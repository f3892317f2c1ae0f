/*
 * Checks the masked integer, whose real number is Value minus Offset. Building one from a plain
 * number picks an Offset from -1000 to 999, while FromStored keeps a given pair, and arithmetic
 * works on the real numbers and wraps at 32 bits.
 */
#include "services/SafeInt.h"

#include <gtest/gtest.h>

#include <climits>

#include "services/ProgressRandom.h"

namespace tessera::services {
namespace {

TEST(SafeInt, AllZeroIsAValidZero) {
    const SafeInt zero;
    EXPECT_EQ(zero.Offset, 0);
    EXPECT_EQ(zero.Value, 0);
    EXPECT_EQ(zero.GetValue(), 0);
    EXPECT_EQ(zero.ToString(), "0");
}

TEST(SafeInt, MaskStaysInRangeAndHidesTheNumber) {
    bool sawDifferentMasks = false;
    const SafeInt first(1234);
    for (int i = 0; i < 200; ++i) {
        const SafeInt value(1234);
        EXPECT_GE(value.Offset, -1000);
        EXPECT_LE(value.Offset, 999);
        EXPECT_EQ(value.GetValue(), 1234);
        // One differing mask in 200 is enough, since a single pair could match by chance.
        sawDifferentMasks |= value.Offset != first.Offset;
    }
    EXPECT_TRUE(sawDifferentMasks);
}

TEST(SafeInt, StoredPairReadsBackUnchanged) {
    const SafeInt stored = SafeInt::FromStored(37, 40);
    EXPECT_EQ(stored.GetValue(), 3);
    EXPECT_EQ(stored.Offset, 37);
    EXPECT_EQ(stored.Value, 40);
}

TEST(SafeInt, OperatorsWorkOnRealValuesWithFreshMasks) {
    // The source is shared by the whole program, so it is put back at the end. With the mask fixed
    // at -7, the sum 17 is held as Offset -7 and Value 10.
    ProgressRandom::SetSource([](int, int) { return -7; });
    const SafeInt a = SafeInt::FromStored(500, 512);  // 12
    const SafeInt b = SafeInt::FromStored(-3, 2);     // 5
    EXPECT_EQ((a + b).GetValue(), 17);
    EXPECT_EQ((a - b).GetValue(), 7);
    EXPECT_EQ((a * b).GetValue(), 60);
    EXPECT_EQ((a + b).Offset, -7);
    ProgressRandom::SetSource(nullptr);
}

TEST(SafeInt, WrapsAroundIn32Bits) {
    const SafeInt big(INT32_MAX);
    EXPECT_EQ(big.GetValue(), INT32_MAX);
    EXPECT_EQ((big + SafeInt(1)).GetValue(), INT32_MIN);
}

}  // namespace
}  // namespace tessera::services
