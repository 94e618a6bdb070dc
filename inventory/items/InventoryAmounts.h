#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "inventory/items/InventoryAmount.h"
#include "platform/runtime/Saturating.h"

// The arithmetic of amounts, one rule for the whole inventory area. Int
// amounts saturate at the int range rather than wrap (a wrapped currency
// would turn a fortune into a debt), and a float made into an int is floored
// and clamped, NaN giving 0.
namespace Halvex::Inventory::InventoryAmounts {

inline std::int32_t Saturate(std::int64_t value) {
    return Platform::Runtime::SaturateToInt32(value);
}

inline std::int32_t FloorToInt(float value) {
    return Platform::Runtime::FloorToInt32(value);
}

template <InventoryAmount T>
T Plus(T a, T b) {
    if constexpr (std::same_as<T, std::int32_t>) {
        return Saturate(std::int64_t{a} + b);
    } else {
        return a + b;
    }
}

template <InventoryAmount T>
T Minus(T a, T b) {
    if constexpr (std::same_as<T, std::int32_t>) {
        return Saturate(std::int64_t{a} - b);
    } else {
        return a - b;
    }
}

// The removal's test: a held amount below the requested one refuses it
// (BigNumber: exponent first).
template <InventoryAmount T>
bool Less(T held, T requested) {
    return held < requested;
}

// The affordability test: the held amount is at least the requested one
// (BigNumber: CompareTo, exponent first).
template <InventoryAmount T>
bool AtLeast(T held, T requested) {
    if constexpr (std::same_as<T, BigNumber>) {
        return held.CompareTo(requested) >= 0;
    } else {
        return held >= requested;
    }
}

}  // namespace Halvex::Inventory::InventoryAmounts
