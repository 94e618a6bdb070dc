#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Halvex::Cryptography {

// Random texts for nonces: every character drawn from a cryptographically
// secure source (the operating system's, through libcrypto), never from the
// game's seeded random, which is predictable by design.
class RandomStringGenerator {
public:
    // Fills the span with random bytes.
    using ByteSource = std::function<void(std::span<std::uint8_t> bytes)>;

    // A text of exactly `length` characters, each taken from `charSet`. The
    // characters are bytes; only the first 256 of `charSet` can be chosen.
    // Bytes are drawn 16 at a time and a byte at or beyond the size of
    // `charSet` is thrown away rather than reduced, so every character is
    // equally likely.
    //
    // InvalidOperationException "Expected nonce to have positive length"
    // for a length of 0 or less (nothing is drawn); ArgumentException for an
    // empty `charSet`, from which no byte could ever be kept.
    static std::string Generate(int length, std::string_view charSet);
    // The same over another source of bytes (tests script the bytes).
    static std::string Generate(int length, std::string_view charSet, const ByteSource& source);

    // The secure source; InvalidOperationException when it fails.
    static void SecureRandomBytes(std::span<std::uint8_t> bytes);
};

}  // namespace Halvex::Cryptography
