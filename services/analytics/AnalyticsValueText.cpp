#include "services/analytics/AnalyticsValueText.h"

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "platform/runtime/TypeName.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Analytics {

namespace {

template <class T>
const T* Unboxed(const Platform::Runtime::ObjectPtr& value) {
    auto* box = dynamic_cast<const Platform::Runtime::Box<T>*>(value.get());
    return box != nullptr ? &box->Value : nullptr;
}

}  // namespace

std::string AnalyticsValueText(const Platform::Runtime::ObjectPtr& value) {
    using Platform::Text::FormatInteger;
    using Platform::Text::ShortestText;
    if (!value) return {};
    if (const auto* text = Unboxed<std::string>(value)) return *text;
    if (const auto* flag = Unboxed<bool>(value)) return *flag ? "True" : "False";
    if (const auto* number = Unboxed<std::int32_t>(value)) return FormatInteger(*number);
    if (const auto* number = Unboxed<std::int64_t>(value)) return FormatInteger(*number);
    if (const auto* number = Unboxed<float>(value)) return ShortestText(*number);
    if (const auto* number = Unboxed<double>(value)) return ShortestText(*number);
    const Platform::Runtime::Object& object = *value;
    return Platform::Runtime::FullNameOf(typeid(object));
}

}  // namespace Halvex::Analytics
