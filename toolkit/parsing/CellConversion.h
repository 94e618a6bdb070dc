#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Parsing {

namespace detail {
template <class>
inline constexpr bool UnsupportedCell = false;
}

// The one rule by which every accessor turns a cell into a T: BigNumber
// through BigNumber::Parse; otherwise culture-invariant: integers with an
// optional sign, floating-point numbers with "." and an optional exponent
// (white space around a number allowed), true and false in any letter case,
// text unchanged. A cell that does not convert is a FormatException (an
// integer out of its type's range an OverflowException). Types text does not
// convert to are refused when the program is compiled.
template <class T>
T ConvertCell(const std::string& cell) {
    if constexpr (std::is_same_v<T, BigNumber>) {
        return BigNumber::Parse(cell);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return cell;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Platform::Text::ParseBool(cell);
    } else if constexpr (std::is_same_v<T, float>) {
        return Platform::Text::ParseFloat(cell);
    } else if constexpr (std::is_same_v<T, double>) {
        return Platform::Text::ParseDouble(cell);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return Platform::Text::ParseInt32(cell);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return Platform::Text::ParseInt64(cell);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t value = Platform::Text::ParseInt64(cell);
        if (std::is_unsigned_v<T> ? value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()
                                  : value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                                        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            throw Platform::Runtime::OverflowException("Value was either too large or too small for the type: " + cell);
        return static_cast<T>(value);
    } else {
        static_assert(detail::UnsupportedCell<T>,
                      "a cell converts to bool, an integer, float, double, std::string or BigNumber");
    }
}

}  // namespace Halvex::Parsing
