#pragma once

#include <cstdint>

#include "platform/runtime/IRandom.h"

// The global random:
// Random. `Platform::Runtime::Random` (PCG32, `IRandom`): a float in the
// closed range between two values (both ends reachable, either order), an int
// in `[min, max)`, fixed `DefaultSeed`. The game's global random is the
// `Random` attached to the engine, `engine.FindOrAttach<Random>()`; attach one
// of another seed to change it. Code that draws takes an `IRandom` where tests
// need to choose the values (the weighted pool does).

namespace Platform::Runtime {

// A small, fast, seeded generator (PCG32: 64-bit state, 32-bit output). The
// same seed gives the same numbers on every machine and build, so a headless
// run is reproducible.
//
// The game's global random is the Random attached to the engine
// (`engine.FindOrAttach<Random>()`), which starts from DefaultSeed; attach a
// Random of another seed before the first draw to change it.
class Random final : public IRandom {
public:
    static constexpr std::uint64_t DefaultSeed = 0x43726167u;

    Random() : Random(DefaultSeed) {}
    explicit Random(std::uint64_t seed) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);

    // The next 32 random bits.
    std::uint32_t NextUInt32();
    // Uniform in [0, bound); 0 when bound is 0. Unbiased.
    std::uint32_t NextBelow(std::uint32_t bound);
    // A float in the closed range [0, 1]: one of the 2^24 + 1 evenly spaced
    // values 0, 2^-24, ..., 1, each as likely.
    float NextClosedUnit();

    float Range(float a, float b) override;
    int Range(int minInclusive, int maxExclusive) override;

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

}  // namespace Platform::Runtime
