#include "platform/runtime/Random.h"

#include <algorithm>

namespace Platform::Runtime {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ull;
constexpr std::uint32_t UnitSteps = 1u << 24;  // a float carries 24 significant bits
}  // namespace

void Random::SetSeed(std::uint64_t seed) {
    // The stream is chosen from the seed too, so nearby seeds do not give
    // shifted copies of one sequence.
    state = 0;
    increment = ((seed ^ 0x9E3779B97F4A7C15ull) << 1u) | 1u;
    NextUInt32();
    state += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    std::uint64_t old = state;
    state = old * Multiplier + increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the low values that would make some results more likely.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t value = NextUInt32();
        if (value >= threshold) return value % bound;
    }
}

float Random::NextClosedUnit() {
    return static_cast<float>(NextBelow(UnitSteps + 1)) / static_cast<float>(UnitSteps);
}

float Random::Range(float a, float b) {
    if (a == b) return a;
    float t = NextClosedUnit();
    // Exact at both ends, and never outside the range by rounding.
    float value = (1.0f - t) * a + t * b;
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextBelow(span));
}

}  // namespace Platform::Runtime
