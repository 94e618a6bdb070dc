#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/runtime/Random.h"

// GUIDs:
// - `Platform::Runtime::Guid` (`platform/runtime/Guid.h`): random version-4
//   identifiers and their 36-character lower-case text; `NewGuid(IRandom&)`
//   draws from a seeded source for reproducible runs. `GuidSource` is where
//   a program's new identifiers come from: the operating system's entropy, or
//   a seeded stream of its own (never the engine's random, so ids drawn or not
//   drawn do not move the simulation's draws); the engine holds one
//   (`engine.FindOrAttach<GuidSource>()`, entropy unless the program attaches
//   a seeded one).

namespace Platform::Runtime {

class IRandom;

// A 128-bit identifier. New ones are random (version 4, RFC 4122 variant);
// their text is 32 lower-case hexadecimal digits in groups of 8-4-4-4-12
// joined by hyphens, 36 characters in all.
class Guid {
public:
    static constexpr std::size_t TextLength = 36;

    // All zeros.
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes(bytes) {}

    // A random identifier from the operating system's entropy source.
    static Guid NewGuid();
    // A random identifier from a caller's generator, for reproducible runs
    // (the engine's global Random keeps a seeded headless run the same).
    template <std::uniform_random_bit_generator Generator>
    static Guid NewGuid(Generator& generator);
    static Guid NewGuid(IRandom& random);

    // The 36-character form above; Parse reads it back (either case) and
    // throws FormatException for anything else, TryParse gives no value.
    std::string ToString() const;
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    constexpr bool IsEmpty() const { return *this == Guid(); }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;

private:
    static Guid FromRandomBytes(std::array<std::uint8_t, 16> bytes);

    std::array<std::uint8_t, 16> bytes{};
};

// New identifiers from the operating system's entropy (the default), or from
// a seed: the same seed gives the same identifiers in the same order.
class GuidSource {
public:
    GuidSource() = default;
    explicit GuidSource(std::uint64_t seed);

    Guid NewGuid();
    bool IsSeeded() const { return seeded.has_value(); }

private:
    std::optional<Random> seeded;
};

template <std::uniform_random_bit_generator Generator>
Guid Guid::NewGuid(Generator& generator) {
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& value : bytes) value = static_cast<std::uint8_t>(byte(generator));
    return FromRandomBytes(bytes);
}

}  // namespace Platform::Runtime
