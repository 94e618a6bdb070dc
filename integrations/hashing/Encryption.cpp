/*
 * Hashes bytes in one libcrypto call and spells the digest out as hexadecimal text, keeping no
 * state between calls.
 */
#include "integrations/hashing/Encryption.h"

#include <openssl/evp.h>

#include <array>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Cryptography {

std::string Encryption::GenerateSHA256Hash(std::string_view input) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 || size != 32) {
        throw Platform::Runtime::InvalidOperationException("SHA-256 could not be computed");
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte goes first, so 0x0A gives "0a" and 32 bytes give 64 digits.
        text.push_back(Digits[digest[i] >> 4]);
        text.push_back(Digits[digest[i] & 0x0F]);
    }
    return text;
}

}  // namespace Halvex::Cryptography
