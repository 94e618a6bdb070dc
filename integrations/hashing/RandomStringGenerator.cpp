/*
 * Builds random text by drawing bytes in batches and using those that fall inside the character
 * set as indexes into it. The shorter Generate passes SecureRandomBytes as the source; the longer
 * one takes the source from its caller.
 */
#include "integrations/hashing/RandomStringGenerator.h"

#include <openssl/rand.h>

#include <array>
#include <climits>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cryptography {

namespace {

constexpr std::size_t BatchSize = 16;

}  // namespace

void RandomStringGenerator::SecureRandomBytes(std::span<std::uint8_t> bytes) {
    if (bytes.empty()) return;
    // RAND_bytes takes its length as an int, so the size is checked before the cast.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) ||
        RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw Platform::Runtime::InvalidOperationException("The secure random source failed");
    }
}

std::string RandomStringGenerator::Generate(int length, std::string_view charSet) {
    return Generate(length, charSet, &SecureRandomBytes);
}

std::string RandomStringGenerator::Generate(int length, std::string_view charSet, const ByteSource& source) {
    if (length <= 0) {
        throw Platform::Runtime::InvalidOperationException("Expected nonce to have positive length");
    }
    if (charSet.empty()) throw Platform::Runtime::ArgumentException("The character set of a nonce is empty");
    if (!source) throw Platform::Runtime::ArgumentNullException("source");

    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    std::array<std::uint8_t, BatchSize> batch{};
    std::size_t remaining = static_cast<std::size_t>(length);
    while (remaining > 0) {
        source(batch);
        for (const std::uint8_t value : batch) {
            if (remaining == 0) break;
            // With 10 characters, byte 7 picks charSet[7] and byte 200 is dropped. Taking the
            // remainder instead would favour the first six characters, as 256 is not a multiple of
            // 10.
            if (value < charSet.size()) {
                result.push_back(charSet[value]);
                --remaining;
            }
        }
    }
    // The batch held the nonce's raw material.
    batch.fill(0);
    return result;
}

}  // namespace Halvex::Cryptography
