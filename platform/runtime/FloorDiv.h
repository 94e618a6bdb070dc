#pragma once

#include <cstdint>

namespace Platform::Runtime {

// Integer division rounded toward negative infinity (C++ rounds toward
// zero): what calendar arithmetic on counts before an epoch needs.
constexpr std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor != 0 && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace Platform::Runtime
