/*
 * Finds or attaches one generator per engine and draws whole numbers and floats from it, each real
 * draw moving the stream on for later callers.
 */
#include "toolkit/audio/SoundFXRandom.h"

#include "platform/engine/Engine.h"

namespace Halvex::Audio {

SoundFXRandom& SoundFXRandom::Of(Platform::Engine::Engine& engine) {
    return engine.FindOrAttach<SoundFXRandom>();
}

int SoundFXRandom::Range(int minInclusive, int maxExclusive) {
    // An empty or one-value range, such as (0, 1), returns without advancing the stream.
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    // The distribution includes both of its ends, hence the minus 1.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

float SoundFXRandom::Range(float a, float b) {
    if (a == b) return a;
    // generate_canonical is [0, 1); scaling by the count of the generator's
    // values makes both ends reachable.
    const auto draw = static_cast<double>(generator() - std::minstd_rand::min()) /
                      static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return static_cast<float>(a + (static_cast<double>(b) - a) * draw);
}

}  // namespace Halvex::Audio
