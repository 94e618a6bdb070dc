#pragma once

#include <cstdint>
#include <random>

namespace Platform::Engine {
class Engine;
}

namespace Halvex::Audio {

// The random draws of sound effects (variant, clip, volume and pitch): one
// stream per engine, seeded with a fixed value so a headless run plays the
// same sounds every time; Seed changes it.
class SoundFXRandom {
public:
    static constexpr std::uint32_t DefaultSeed = 20240611;

    static SoundFXRandom& Of(Platform::Engine::Engine& engine);

    void Seed(std::uint32_t seed) { generator.seed(seed); }
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // In the closed range between the two, in either order.
    float Range(float a, float b);

private:
    std::minstd_rand generator{DefaultSeed};
};

}  // namespace Halvex::Audio
