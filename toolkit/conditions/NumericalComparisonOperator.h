/*
 * Defines the comparison operators and the names under which authored data can give them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/assets/FieldReader.h"

namespace Halvex::ScriptableConditions {

// How a value is compared with a constant (value first).
enum class NumericalComparisonOperator : std::int32_t {
    // Value 3 against constant 5 compares as -1, which satisfies IsLesser and IsLesserOrEqual
    // only.
    IsGreater = 0,
    IsGreaterOrEqual = 1,
    IsLesser = 2,
    IsLesserOrEqual = 3,
    IsEqual = 4,
};

}  // namespace Halvex::ScriptableConditions

template <>
struct Platform::Assets::EnumTable<Halvex::ScriptableConditions::NumericalComparisonOperator> {
    using Operator = Halvex::ScriptableConditions::NumericalComparisonOperator;
    // A new operator needs an entry here and a case in NumericalComparison::Satisfies, which
    // throws for values it does not list.
    static constexpr std::array Entries{
        EnumEntry<Operator>{"IsGreater", Operator::IsGreater},
        EnumEntry<Operator>{"IsGreaterOrEqual", Operator::IsGreaterOrEqual},
        EnumEntry<Operator>{"IsLesser", Operator::IsLesser},
        EnumEntry<Operator>{"IsLesserOrEqual", Operator::IsLesserOrEqual},
        EnumEntry<Operator>{"IsEqual", Operator::IsEqual},
    };
};
