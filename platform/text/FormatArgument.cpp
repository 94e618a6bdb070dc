/*
 * Renders one format argument by dispatching on the type its variant holds. Numbers and durations
 * go to their own formatters together with the format part, text and bools are appended without
 * looking at it, and the empty state appends nothing.
 */
#include "platform/text/FormatArgument.h"

#include "platform/text/DurationFormat.h"
#include "platform/text/NumberFormat.h"

namespace Platform::Text {

namespace {

// Gathers the call operators of several lambdas into one object, so overload resolution picks the
// handler from the type held.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view format) const {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [&](std::string_view text) { out.append(text); },
                   [&](const std::string& text) { out.append(text); },
                   [&](bool flag) { out.append(flag ? "True" : "False"); },
                   [&](int64_t number) { AppendNumber(out, number, format); },
                   [&](uint64_t number) { AppendNumber(out, number, format); },
                   [&](float number) { AppendNumber(out, number, format); },
                   [&](double number) { AppendNumber(out, number, format); },
                   [&](Platform::Runtime::TimeSpan span) { AppendTimeSpan(out, span, format); },
               },
               value);
}

std::string FormatArgument::ToString() const {
    std::string out;
    AppendTo(out, {});
    return out;
}

}  // namespace Platform::Text
