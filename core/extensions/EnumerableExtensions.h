#pragma once

#include <functional>
#include <optional>
#include <ranges>

#include "platform/runtime/Exceptions.h"

// Extensions:
// - Extensions (`halvex_core_extensions`): the stateless helpers are free
//   functions in namespaces named after their classes
//   (`Halvex::ArrayExtensions::GetClamped`,
//   `Halvex::Extensions::EnumerableExtensions::TryForEach`, ...). "Absent" is a
//   null pointer for sequences and an empty span of text-view handles for
//   `TextViewExtensions`. `SerializableArrayFloat`/`SerializableArrayVector2` are
//   records `{"Values": [...]}`.

namespace Halvex::Extensions::EnumerableExtensions {

// Runs `action` on each item in order. An exception from the action ends the
// walk and reaches the caller.
template <std::ranges::input_range Items, class Action>
void TryForEach(Items&& items, Action&& action) {
    for (auto&& item : items) std::invoke(action, item);
}
// An absent sequence is allowed and does nothing.
template <std::ranges::input_range Items, class Action>
void TryForEach(const Items* items, Action&& action) {
    if (items == nullptr) return;
    TryForEach(*items, std::forward<Action>(action));
}

// The 0-based position of the first item that matches; later items are not
// looked at.
template <std::ranges::input_range Items, class Predicate>
std::optional<int> FirstIndexMatch(Items&& items, Predicate&& matchCondition) {
    int index = 0;
    for (auto&& item : items) {
        if (std::invoke(matchCondition, item)) return index;
        ++index;
    }
    return std::nullopt;
}
// Unlike TryForEach, an absent sequence is an error.
template <std::ranges::input_range Items, class Predicate>
std::optional<int> FirstIndexMatch(const Items* items, Predicate&& matchCondition) {
    if (items == nullptr) throw Platform::Runtime::NullReferenceException("The sequence to search is absent");
    return FirstIndexMatch(*items, std::forward<Predicate>(matchCondition));
}

}  // namespace Halvex::Extensions::EnumerableExtensions
