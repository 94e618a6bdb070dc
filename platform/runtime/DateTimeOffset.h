#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

// Date and time types:
// Types (`platform/runtime/`). `DateTime` is a clock reading in 100 ns
// ticks since 0001-01-01 00:00 (years 1 to 9999) with a kind (unspecified, UTC,
// local); readings compare by ticks. `DateTimeOffset` is an instant plus the
// whole-minute offset (within +-14:00) it is read in; it compares, is equal and
// subtracts by instant (`EqualsExact` also compares offsets). Its stored form is
// `UtcTicks()` and `OffsetMinutes()` (`FromUtcTicks` reads it back); the default
// value is the smallest one, all zeros. Its text is the round-trip form
// `yyyy-MM-ddTHH:mm:ss.fffffffzzz`, which `Parse`/`TryParse` read back (also
// `Z` and 1 to 7 fraction digits; without an offset the reading is local).
// Anything out of range throws `ArgumentOutOfRangeException`; bad text gives
// `FormatException` (or an empty optional).

namespace Platform::Runtime {

// An instant together with the offset from UTC it is read in: the clock
// reading is the UTC time plus the offset. Two values compare, are equal and
// subtract by the instant they denote, whatever their offsets.
//
// Offsets are whole minutes within +-14:00; both the instant and the clock
// reading lie in years 1 to 9999. The default value is the smallest one,
// 0001-01-01 00:00:00 +00:00, whose stored form (UTC ticks 0, offset 0) is
// all zeros.
class DateTimeOffset {
public:
    static constexpr int MaxOffsetMinutes = 14 * 60;

    constexpr DateTimeOffset() = default;
    // A clock reading and its offset. Throws ArgumentException when the
    // offset is not whole minutes, beyond +-14:00 or non-zero for a UTC
    // reading, and ArgumentOutOfRangeException when the instant leaves the
    // range.
    DateTimeOffset(DateTime clockReading, TimeSpan offset);
    // A UTC reading gets offset 0; a local or unspecified reading the device
    // zone's offset for that reading (see TimeZone for skipped and repeated
    // hours).
    explicit DateTimeOffset(DateTime dateTime);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, int millisecond, TimeSpan offset);

    // The stored form: UTC ticks and the offset in minutes. Throws like the
    // constructors for values out of range.
    static DateTimeOffset FromUtcTicks(int64_t utcTicks, int offsetMinutes);
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);

    static constexpr DateTimeOffset MinValue() { return DateTimeOffset(); }
    static DateTimeOffset MaxValue() { return FromUtcTicks(DateTime::MaxTicks, 0); }
    static DateTimeOffset UnixEpoch() { return FromUtcTicks(DateTime::UnixEpochTicks, 0); }

    // The machine's clock. Code that must be testable takes its "now" from a
    // replaceable source instead.
    static DateTimeOffset UtcNow();
    static DateTimeOffset Now();

    // The clock reading, in ticks and as a date-time (kind unspecified).
    int64_t Ticks() const { return utcTicks + OffsetTicks(); }
    DateTime ClockDateTime() const { return DateTime(Ticks()); }
    int64_t UtcTicks() const { return utcTicks; }
    DateTime UtcDateTime() const { return DateTime(utcTicks, DateTimeKind::Utc); }
    // The device's local reading of the same instant.
    DateTime LocalDateTime() const;
    TimeSpan Offset() const { return TimeSpan(OffsetTicks()); }
    int OffsetMinutes() const { return offsetMinutes; }

    // Parts of the clock reading, in the value's own offset.
    DateTime Date() const { return ClockDateTime().Date(); }
    TimeSpan TimeOfDay() const { return ClockDateTime().TimeOfDay(); }
    int Year() const { return ClockDateTime().Year(); }
    int Month() const { return ClockDateTime().Month(); }
    int Day() const { return ClockDateTime().Day(); }
    int Hour() const { return ClockDateTime().Hour(); }
    int Minute() const { return ClockDateTime().Minute(); }
    int Second() const { return ClockDateTime().Second(); }
    int Millisecond() const { return ClockDateTime().Millisecond(); }
    Platform::Runtime::DayOfWeek DayOfWeek() const { return ClockDateTime().DayOfWeek(); }

    // The same instant read in another offset.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return FromUtcTicks(utcTicks, 0); }
    // The same instant in the device's offset at that instant.
    DateTimeOffset ToLocalTime() const;

    // Whole seconds or milliseconds since 1970-01-01 00:00 UTC, rounded down.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // Additions keep the offset and throw ArgumentOutOfRangeException when
    // the result leaves the range. Fractional amounts are rounded to the
    // millisecond.
    DateTimeOffset Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTimeOffset AddTicks(int64_t amount) const;
    DateTimeOffset AddMilliseconds(double amount) const { return Add(TimeSpan::FromMilliseconds(amount)); }
    DateTimeOffset AddSeconds(double amount) const { return Add(TimeSpan::FromSeconds(amount)); }
    DateTimeOffset AddMinutes(double amount) const { return Add(TimeSpan::FromMinutes(amount)); }
    DateTimeOffset AddHours(double amount) const { return Add(TimeSpan::FromHours(amount)); }
    DateTimeOffset AddDays(double amount) const { return Add(TimeSpan::FromDays(amount)); }

    DateTimeOffset operator+(TimeSpan span) const { return Add(span); }
    DateTimeOffset operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTimeOffset other) const { return TimeSpan(utcTicks - other.utcTicks); }
    friend bool operator==(DateTimeOffset a, DateTimeOffset b) { return a.utcTicks == b.utcTicks; }
    friend std::strong_ordering operator<=>(DateTimeOffset a, DateTimeOffset b) { return a.utcTicks <=> b.utcTicks; }
    // Same instant and same offset.
    bool EqualsExact(DateTimeOffset other) const {
        return utcTicks == other.utcTicks && offsetMinutes == other.offsetMinutes;
    }

    // The round-trip text "yyyy-MM-ddTHH:mm:ss.fffffffzzz", e.g.
    // "2023-01-01T12:00:00.0000000+02:00".
    std::string ToString() const;

    // Reads "yyyy-MM-ddTHH:mm:ss", optionally with a fraction of 1 to 7
    // digits, then an offset "+HH:mm"/"-HH:mm" or "Z"; without an offset the
    // reading is taken as device local time. Surrounding white space is
    // allowed. Parse throws FormatException with the text in the message.
    static DateTimeOffset Parse(std::string_view text);
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

private:
    int64_t OffsetTicks() const { return offsetMinutes * TimeSpan::TicksPerMinute; }

    int64_t utcTicks = 0;
    int16_t offsetMinutes = 0;
};

}  // namespace Platform::Runtime
