#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/runtime/TimeSpan.h"

namespace Platform::Runtime {

// Whether a clock reading is known to be UTC, known to be the device's local
// time, or neither (a reading taken out of a date-time with offset).
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A clock reading on the proleptic Gregorian calendar: 100 ns ticks since
// 0001-01-01 00:00:00, from year 1 to year 9999. The kind is carried along
// but two readings compare by their ticks alone, as they are only meaningful
// to compare when they are read on the same clock.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside [MinTicks, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a component out of its range.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The machine's clock. Code that needs a replaceable clock takes one as a
    // dependency instead of calling these.
    static DateTime UtcNow();
    static DateTime Now();

    static bool IsLeapYear(int year);
    // Throws ArgumentOutOfRangeException for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfYear() const;
    Platform::Runtime::DayOfWeek DayOfWeek() const;
    // Midnight at the start of this reading's day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    // The same ticks with another kind.
    DateTime WithKind(DateTimeKind newKind) const { return FromValidTicks(ticks, newKind); }

    // Every addition throws ArgumentOutOfRangeException when the result
    // leaves the calendar's range. Fractional amounts are rounded to the
    // millisecond, as TimeSpan's factories do.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t amount) const;
    DateTime AddMilliseconds(double amount) const { return Add(TimeSpan::FromMilliseconds(amount)); }
    DateTime AddSeconds(double amount) const { return Add(TimeSpan::FromSeconds(amount)); }
    DateTime AddMinutes(double amount) const { return Add(TimeSpan::FromMinutes(amount)); }
    DateTime AddHours(double amount) const { return Add(TimeSpan::FromHours(amount)); }
    DateTime AddDays(double amount) const { return Add(TimeSpan::FromDays(amount)); }
    // Calendar months: the day is clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

    // "yyyy-MM-ddTHH:mm:ss.fffffff", with a "Z" for a UTC reading.
    std::string ToString() const;

private:
    // For ticks already known to be in range.
    static DateTime FromValidTicks(int64_t ticks, DateTimeKind kind) {
        DateTime result;
        result.ticks = ticks;
        result.kind = kind;
        return result;
    }

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Calendar arithmetic shared by the date-time types.
namespace Calendar {
struct CivilDate {
    int year;
    int month;
    int day;
};
// Days since 0001-01-01 of a valid date, and back.
int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(int64_t days);
// Whether the components name a real date and time of day in years 1 to 9999.
bool IsValidDate(int year, int month, int day);
}  // namespace Calendar

}  // namespace Platform::Runtime
