/*
 * Turns a boxed value into text by trying one exact box type after another and falling back to the
 * type name.
 */
#include "services/analytics/AnalyticsValueText.h"

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "platform/runtime/TypeName.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Analytics {

// Nothing is widened or converted: a boxed 16-bit integer matches none of the cases and gives its
// type name, not its digits.
std::string AnalyticsValueText(const Platform::Runtime::ObjectPtr& value) {
    using Platform::Text::FormatInteger;
    using Platform::Text::ShortestText;
    if (!value) return {};
    if (const auto* text = UnboxedValue<std::string>(value)) return *text;
    if (const auto* flag = UnboxedValue<bool>(value)) return *flag ? "True" : "False";
    if (const auto* number = UnboxedValue<std::int32_t>(value)) return FormatInteger(*number);
    if (const auto* number = UnboxedValue<std::int64_t>(value)) return FormatInteger(*number);
    if (const auto* number = UnboxedValue<float>(value)) return ShortestText(*number);
    if (const auto* number = UnboxedValue<double>(value)) return ShortestText(*number);
    // typeid needs the object itself, not the pointer, to give the type it really has at run time.
    const Platform::Runtime::Object& object = *value;
    return Platform::Runtime::FullNameOf(typeid(object));
}

}  // namespace Halvex::Analytics
