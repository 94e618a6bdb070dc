#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "toolkit/action_sequences/IActionSequence.h"

// Placing work by step: Chain opens a new sub-step behind every task already
// in the step, Group joins the highest sub-step that holds a task (the first
// when none does). Every helper also takes its step (and sub-step) as any
// number or enumeration, so steps can be named by an enumeration.
namespace Halvex::ActionSequences::IActionSequenceExtensions {

// A value that names a step: a number or an enumeration.
template <class I>
concept StepIndex = std::is_arithmetic_v<I> || std::is_enum_v<I>;

// The standard numeric conversion to int: enumerations by their value,
// fractions rounded to the nearest whole number (halves to the even one);
// OverflowException outside the range of int, and for NaN.
template <StepIndex I>
int ToIndex(I value) {
    if constexpr (std::is_enum_v<I>) {
        return ToIndex(static_cast<std::underlying_type_t<I>>(value));
    } else if constexpr (std::is_same_v<I, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<I>) {
        if (!std::in_range<int>(value)) throw Platform::Runtime::OverflowException("The step index is outside int");
        return static_cast<int>(value);
    } else {
        const double number = static_cast<double>(value);
        if (!(number >= -2147483648.5 && number < 2147483647.5)) {
            throw Platform::Runtime::OverflowException("The step index is outside int");
        }
        const double whole = std::floor(number);
        const double fraction = number - whole;
        double rounded = whole;
        if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
        return static_cast<int>(rounded);
    }
}

inline IActionSequence& Chain(IActionSequence& sequence, int index, IActionSequence::TaskFactory task) {
    return sequence.Insert(index, sequence.Count(index), std::move(task));
}
inline IActionSequence& ChainCallback(IActionSequence& sequence, int index, IActionSequence::Action action) {
    return sequence.InsertCallback(index, sequence.Count(index), std::move(action));
}
inline IActionSequence& Group(IActionSequence& sequence, int index, IActionSequence::TaskFactory task) {
    return sequence.Insert(index, std::max(sequence.Count(index) - 1, 0), std::move(task));
}
inline IActionSequence& GroupCallback(IActionSequence& sequence, int index, IActionSequence::Action action) {
    return sequence.InsertCallback(index, std::max(sequence.Count(index) - 1, 0), std::move(action));
}

template <StepIndex I>
requires(!std::same_as<I, int>) IActionSequence& Chain(IActionSequence& sequence, I index,
                                                       IActionSequence::TaskFactory task) {
    return Chain(sequence, ToIndex(index), std::move(task));
}
template <StepIndex I>
requires(!std::same_as<I, int>) IActionSequence& ChainCallback(IActionSequence& sequence, I index,
                                                               IActionSequence::Action action) {
    return ChainCallback(sequence, ToIndex(index), std::move(action));
}
template <StepIndex I>
requires(!std::same_as<I, int>) IActionSequence& Group(IActionSequence& sequence, I index,
                                                       IActionSequence::TaskFactory task) {
    return Group(sequence, ToIndex(index), std::move(task));
}
template <StepIndex I>
requires(!std::same_as<I, int>) IActionSequence& GroupCallback(IActionSequence& sequence, I index,
                                                               IActionSequence::Action action) {
    return GroupCallback(sequence, ToIndex(index), std::move(action));
}

// Into the first sub-step of the step.
template <StepIndex I>
IActionSequence& Insert(IActionSequence& sequence, I index, IActionSequence::TaskFactory task) {
    return sequence.Insert(ToIndex(index), 0, std::move(task));
}
template <StepIndex I>
IActionSequence& InsertCallback(IActionSequence& sequence, I index, IActionSequence::Action action) {
    return sequence.InsertCallback(ToIndex(index), 0, std::move(action));
}
template <StepIndex I, StepIndex J>
IActionSequence& Insert(IActionSequence& sequence, I index, J subIndex, IActionSequence::TaskFactory task) {
    return sequence.Insert(ToIndex(index), ToIndex(subIndex), std::move(task));
}
template <StepIndex I, StepIndex J>
IActionSequence& InsertCallback(IActionSequence& sequence, I index, J subIndex, IActionSequence::Action action) {
    return sequence.InsertCallback(ToIndex(index), ToIndex(subIndex), std::move(action));
}

}  // namespace Halvex::ActionSequences::IActionSequenceExtensions
