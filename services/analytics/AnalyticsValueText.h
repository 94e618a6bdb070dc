#pragma once

#include <string>

#include "platform/runtime/Object.h"

namespace Halvex::Analytics {

// The value inside a Box<T> of exactly that T, or null.
template <class T>
const T* UnboxedValue(const Platform::Runtime::ObjectPtr& value) {
    auto* box = dynamic_cast<const Platform::Runtime::Box<T>*>(value.get());
    return box != nullptr ? &box->Value : nullptr;
}

// The text form of a boxed parameter value, as logs and text parameters show
// it: a text as it is, "True"/"False", whole numbers in plain digits,
// floating values in their shortest round-trip form, nothing for a null
// value, and for any other object its full type name (what an object
// without a text form of its own gives).
std::string AnalyticsValueText(const Platform::Runtime::ObjectPtr& value);

}  // namespace Halvex::Analytics
