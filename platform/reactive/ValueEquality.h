#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Platform::Reactive {

// The equality that decides whether a write is a change: operator==, except
// that NaN equals NaN, so writing NaN again is not a change either.
template <class T>
requires std::equality_comparable<T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

}  // namespace Platform::Reactive
