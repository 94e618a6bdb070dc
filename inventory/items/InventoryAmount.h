#pragma once

#include <concepts>
#include <cstdint>

#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Inventory {

// The three amount types a stack can carry; nothing else is an amount.
template <class T>
concept InventoryAmount = std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, BigNumber>;

// Selects the overload of one amount type among the typed virtual operations
// of the inventory interfaces (C++ has no virtual templates).
template <class T>
struct AmountType {};

// The zero of an amount type; BigNumber's is (0, 0).
template <InventoryAmount T>
T ZeroAmount() {
    if constexpr (std::same_as<T, BigNumber>) {
        return BigNumber::Zero();
    } else {
        return T{0};
    }
}

}  // namespace Halvex::Inventory
