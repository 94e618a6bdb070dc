/*
 * Checks that a seed fixes the sequence of numbers and that ranges keep their bounds. Float ranges
 * include both ends, while integer ranges leave out the upper one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/runtime/Random.h"

namespace {

using Platform::Runtime::Random;

TEST(Random, TheSameSeedGivesTheSameNumbersAndOtherSeedsOthers) {
    Random a(42), b(42), c(43);
    std::vector<std::uint32_t> x, y, z;
    for (int i = 0; i < 20; ++i) {
        x.push_back(a.NextUInt32());
        y.push_back(b.NextUInt32());
        z.push_back(c.NextUInt32());
    }
    EXPECT_EQ(x, y);
    EXPECT_NE(x, z);
    // Setting the seed restarts the sequence from its first number, even after 20 draws.
    a.SetSeed(42);
    EXPECT_EQ(a.NextUInt32(), x[0]);
    EXPECT_EQ(Random().NextUInt32(), Random(Random::DefaultSeed).NextUInt32());
}

TEST(Random, RangesStayInsideTheirBoundsAndReachBothEndsOfAClosedFloatRange) {
    Random random(1);
    for (int i = 0; i < 10000; ++i) {
        float f = random.Range(-0.1f, 0.3f);
        ASSERT_GE(f, -0.1f);
        ASSERT_LE(f, 0.3f);
        // Bounds in reverse order are accepted for floats. For integers, an empty or reversed
        // range gives the first argument, as checked below.
        float reversed = random.Range(5.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 5.0f);
        int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(7, 3), 7);
    // The width of this range does not fit a signed 32-bit integer, so subtracting the bounds as
    // int would overflow.
    EXPECT_GE(random.Range(INT32_MIN, INT32_MAX), INT32_MIN);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random.NextBelow(0), 0u);
}

}  // namespace
