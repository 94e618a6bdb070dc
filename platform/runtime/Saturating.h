#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Conversions into int32 that saturate instead of overflowing: the C++ float
// to int conversion is undefined outside the target range, and a wrapped
// integer turns a large amount into a negative one. NaN becomes 0.
namespace Platform::Runtime {

// A float that already holds a whole number (or any float, truncated toward
// zero) to the nearest int32.
inline std::int32_t SaturateToInt32(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact in single precision; every float below it fits.
    constexpr float bound = 2147483648.0f;
    if (value >= bound) return std::numeric_limits<std::int32_t>::max();
    if (value < -bound) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

inline std::int32_t SaturateToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t FloorToInt32(float value) {
    return SaturateToInt32(std::floor(value));
}

inline std::int32_t CeilToInt32(float value) {
    return SaturateToInt32(std::ceil(value));
}

}  // namespace Platform::Runtime
