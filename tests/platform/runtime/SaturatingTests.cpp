/*
 * Checks that conversions to 32-bit integers stop at the nearest end of the range instead of
 * overflowing. This matters for floats because casting one that is out of range, or NaN, is
 * undefined behaviour in C++.
 */
#include "platform/runtime/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace Platform::Runtime;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, FloatsOutsideTheIntRangeTakeTheNearestEndAndNaNIsZero) {
    const float infinity = std::numeric_limits<float>::infinity();
    // The last row is exactly the lower limit, which a float can represent, so it must convert
    // without being treated as out of range.
    const struct {
        float value;
        std::int32_t floor, ceil;
    } cases[] = {
        {2.7f, 2, 3},
        {-2.2f, -3, -2},
        {3e9f, Max, Max},
        {-3e9f, Min, Min},
        {infinity, Max, Max},
        {-infinity, Min, Min},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {-2147483648.0f, Min, Min},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloorToInt32(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt32(c.value), c.ceil) << c.value;
    }
}

TEST(Saturating, WideIntegersClamp) {
    // Widening comes before the addition, since Max + 1 in 32 bits would itself overflow.
    EXPECT_EQ(SaturateToInt32(std::int64_t{Max} + 1), Max);
    EXPECT_EQ(SaturateToInt32(std::int64_t{Min} - 1), Min);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-5}), -5);
}

}  // namespace
