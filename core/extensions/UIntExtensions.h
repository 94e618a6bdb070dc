#pragma once

#include <cstdint>

namespace Halvex::UIntExtensions {

// Mixes the bits of `x` so that neighbouring inputs give unrelated outputs
// (all arithmetic wraps around in 32 bits). 0 stays 0.
constexpr std::uint32_t GetDistributedHash(std::uint32_t x) {
    x = x ^ (x >> 16);
    x = x * 0x45D9F3Bu;
    x = x ^ (x >> 16);
    x = x * 0x45D9F3Bu;
    return x ^ (x >> 16);
}

}  // namespace Halvex::UIntExtensions
