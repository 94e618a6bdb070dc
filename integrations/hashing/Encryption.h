#pragma once

#include <string>
#include <string_view>

namespace Halvex::Cryptography {

// Digests for sign-in: the SHA-256 of a nonce is what the identity provider
// signs into its token, so the raw nonce itself never leaves the device
// before the back end checks it.
class Encryption {
public:
    // The SHA-256 digest of the bytes of `input` (UTF-8 text), as 64
    // lower-case hexadecimal digits in byte order.
    // InvalidOperationException when libcrypto fails.
    static std::string GenerateSHA256Hash(std::string_view input);
};

}  // namespace Halvex::Cryptography
