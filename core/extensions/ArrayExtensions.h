#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace Halvex::ArrayExtensions {

// The element at `index` clamped to [0, length - 1], so a level past the
// configured ones reuses the last configuration. An empty array has no
// element: IndexOutOfRangeException.
template <class T>
const T& GetClamped(std::span<const T> array, int index) {
    if (array.empty()) throw Platform::Runtime::IndexOutOfRangeException("Index was outside the bounds of the array.");
    const int last = static_cast<int>(array.size()) - 1;
    return array[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}
template <class T>
const T& GetClamped(const std::vector<T>& array, int index) {
    return GetClamped(std::span<const T>(array), index);
}

// A copy of elements `startIndex` to `endIndex`, the end clamped to the last
// element; an end below the start takes the start alone. A start exactly one
// past the end gives an empty array; a start further past it has a negative
// length (OverflowException), and a negative start is refused with
// ArgumentOutOfRangeException "Index is out of range!".
template <class T>
std::vector<T> GetRangeClamped(std::span<const T> array, int startIndex, int endIndex) {
    const long long last = static_cast<long long>(array.size()) - 1;
    const long long end = endIndex < startIndex ? startIndex : (endIndex < last ? endIndex : last);
    const long long count = end - startIndex + 1;
    if (count < 0) throw Platform::Runtime::OverflowException("Arithmetic operation resulted in an overflow.");
    if (count == 0) return {};
    if (startIndex < 0 || end > last) {
        throw Platform::Runtime::ArgumentOutOfRangeException("Index is out of range! (Parameter 'array')");
    }
    return std::vector<T>(array.begin() + startIndex, array.begin() + end + 1);
}
template <class T>
std::vector<T> GetRangeClamped(const std::vector<T>& array, int startIndex, int endIndex) {
    return GetRangeClamped(std::span<const T>(array), startIndex, endIndex);
}

}  // namespace Halvex::ArrayExtensions
