#pragma once

#include <cstdint>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

// The device's time zone:
// The device's zone (`TimeZone`) is the C library's: TZ decides, re-read
// on each question, so tests set a POSIX rule ("CET-1CEST,M3.5.0,M10.5.0/3")
// with setenv + tzset and need no zone data. A local reading the zone skips at a
// daylight-saving change is read with the offset before the change (02:30 on a
// spring-forward night is the instant of 03:30); a repeated reading with the
// offset after it (the second occurrence). For ordinary daylight saving both
// are the standard offset. That rule is "the zone's offset on that date" for
// every local reading made into an instant (`DateTimeOffset(DateTime)`, the
// next local midnight of the clock service, parsing text without an offset).

namespace Platform::Runtime {

// The device's time zone, as the C library knows it: the TZ environment
// variable decides (a zone name from the system's zone data, or a POSIX rule
// such as "CET-1CEST,M3.5.0,M10.5.0/3"), re-read on every question so a
// change of TZ followed by tzset takes effect at once.
//
// Offsets are whole minutes (historic offsets with seconds are rounded to the
// nearest minute) and lie within +-14:00, the range a date-time with offset
// can carry; a zone rule beyond that is clamped to it rather than failing
// every clock reading.
//
// Local clock readings the zone skips or repeats at a daylight-saving change:
// - a skipped reading (02:30 on a night the clocks jump from 02:00 to 03:00)
//   is read with the offset in force before the change, so it denotes the
//   same instant as the reading that far past the change (03:30);
// - a repeated reading (02:30 on a night the clocks fall back from 03:00 to
//   02:00) is read with the offset in force after the change, the second
//   occurrence.
// For ordinary daylight saving both cases take the zone's standard offset.
// The same rule decides "the zone's offset on that date" wherever a local
// reading without an offset is turned into an instant.
class TimeZone {
public:
    // The offset in force at the instant given in UTC ticks.
    static TimeSpan OffsetAtUtc(int64_t utcTicks);
    // The offset that turns a local clock reading into an instant, by the
    // rule above.
    static TimeSpan OffsetOfLocal(DateTime localReading);
    // By the reading's kind: a UTC reading is an instant, anything else a
    // local reading.
    static TimeSpan GetUtcOffset(DateTime dateTime);

    // A local reading that does not occur (the clocks jump over it).
    static bool IsInvalidTime(DateTime localReading);
    // A local reading that occurs twice (the clocks fall back over it).
    static bool IsAmbiguousTime(DateTime localReading);

    // Conversions between a UTC reading and the device's local reading of the
    // same instant. Both throw ArgumentOutOfRangeException when the result
    // leaves years 1 to 9999.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime localReading);
};

}  // namespace Platform::Runtime
