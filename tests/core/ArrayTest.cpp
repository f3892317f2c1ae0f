/*
 * Checks a fixed-capacity array: adds beyond capacity are dropped, and clearing rewinds the count
 * while old elements stay readable.
 */
#include <gtest/gtest.h>

#include "core/Array.h"

TEST(Array, AddIsIgnoredWhenFullAndClearOnlyResetsTheCount) {
    core::Array<int> a(2);
    a.Add(4);
    a.Add(5);
    a.Add(6);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a[1], 5);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 2);
    a.Add(7);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[1], 5);
}
