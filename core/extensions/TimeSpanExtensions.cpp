/*
 * Picks a format by the largest unit whose total reaches one, then has the platform's formatter
 * render it.
 */
#include "core/extensions/TimeSpanExtensions.h"

#include "platform/text/DurationFormat.h"

namespace Halvex::Extensions::TimeSpanExtensions {

std::string Format(Platform::Runtime::TimeSpan timeSpan) {
    const char* format = "s\\s";
    if (timeSpan.TotalDays() >= 1) {
        format = "d\\d\\ h\\h";
    } else if (timeSpan.TotalHours() >= 1) {
        format = "h\\h\\ m\\m";
    } else if (timeSpan.TotalMinutes() >= 1) {
        format = "m\\m\\ s\\s";
    }
    return Platform::Text::FormatTimeSpan(timeSpan, format);
}

}  // namespace Halvex::Extensions::TimeSpanExtensions
