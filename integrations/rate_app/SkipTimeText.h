#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTimeOffset.h"

namespace Halvex::RateApp {

// The stored form of the moment the player put the prompt off: the
// round-trip ISO 8601 text ("2023-01-01T12:00:00.0000000+02:00"), which
// reads back the same whatever the device's language or region.
struct SkipTimeText {
    static std::string Format(Platform::Runtime::DateTimeOffset moment) { return moment.ToString(); }

    // The stored form, or the culture-formatted text that earlier versions
    // stored: the date (month/day/year, day.month.year or year-month-day),
    // the time to whole seconds (24-hour, or 12-hour with AM/PM) and the
    // offset ("+02:00"), separated by spaces, e.g.
    // "01/15/2023 14:30:00 +01:00" or "1/15/2023 2:30:00 PM +01:00". A
    // slashed date whose first number cannot be a month is read day first.
    // None for anything else.
    static std::optional<Platform::Runtime::DateTimeOffset> Parse(std::string_view text);
};

}  // namespace Halvex::RateApp
