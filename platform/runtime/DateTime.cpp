/*
 * Turns calendar dates and times of day into one count of 100-nanosecond ticks since 0001-01-01,
 * and back. Dividing the ticks by those of a day gives the day number, which CivilFromDays splits
 * into year, month and day; the remainder is the time of day. The constructors check their input,
 * and the arithmetic checks its result before it calls FromValidTicks, so the values built here
 * lie within years 1 to 9999.
 */
#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeZone.h"

namespace Platform::Runtime {

namespace Calendar {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t DaysToUnixEpoch = 719'162;

// Civil-from-days and days-from-civil on 400-year eras, counted from
// 0000-03-01 so that the leap day falls at the end of each year.
int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the year before. For 1970-01-01 this gives
    // y 1969, era 4, year 369 of the era and day 306 of the year, and the result is 719162, equal
    // to DaysToUnixEpoch.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + DaysToUnixEpoch;
}

CivilDate CivilFromDays(int64_t days) {
    int64_t z = days - DaysToUnixEpoch + 719'468;
    int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    int64_t dayOfEra = z - era * 146'097;
    // The corrections take out leap days so that the last day of a leap year stays in its year:
    // day 1460 gives 1459 / 365 = 3, where a plain division would give 4. It then comes out as 29
    // February.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The month is tested before DaysInMonth is called, which throws for a month outside 1 to 12.
bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

}  // namespace Calendar

namespace {

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("The ticks " + std::to_string(ticks) +
                                          " lie outside the range of a date-time (years 1 to 9999).");
    }
    return ticks;
}

int64_t DateTicks(int year, int month, int day) {
    if (!Calendar::IsValidDate(year, month, day)) {
        char text[64];
        std::snprintf(text, sizeof text, "%d-%d-%d", year, month, day);
        throw ArgumentOutOfRangeException(std::string("The date ") + text + " does not exist.");
    }
    return Calendar::DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

// The result is less than one day, so adding it to DateTicks cannot reach the next date. Hour 24
// and second 60 are refused.
int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw ArgumentOutOfRangeException("The time of day is out of range.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(CheckedTicks(ticks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : ticks(DateTicks(year, month, day)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), kind(kind) {}

DateTime DateTime::UtcNow() {
    using HundredNanoseconds = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    auto sinceEpoch = std::chrono::floor<HundredNanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return TimeZone::ToLocal(UtcNow());
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("The month must lie from 1 to 12.");
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Year, Month and Day each repeat the whole conversion; code that needs several parts calls
// CivilFromDays once, as ToString does.
int DateTime::Year() const {
    return Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    return static_cast<int>(days - Calendar::DaysFromCivil(Calendar::CivilFromDays(days).year, 1, 1)) + 1;
}

// Sunday is 0: day 719162, which is 1970-01-01, gives 719163 % 7 = 4, a Thursday.
Platform::Runtime::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Platform::Runtime::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return FromValidTicks(ticks - ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddTicks(int64_t amount) const {
    // Compared against the room left so the sum itself cannot overflow.
    if (amount > MaxTicks - ticks || amount < MinTicks - ticks) {
        throw ArgumentOutOfRangeException("The result lies outside the range of a date-time (years 1 to 9999).");
    }
    return FromValidTicks(ticks + amount, kind);
}

DateTime DateTime::AddMonths(int months) const {
    auto date = Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay);
    // Months are counted from year 0 in 64 bits, so a large argument cannot overflow. 2024-01-31
    // plus 1 gives 24289, which is year 2024, month 2; the day is then cut from 31 to 29.
    int64_t monthIndex = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    int64_t year = monthIndex / 12;
    int month = static_cast<int>(monthIndex % 12) + 1;
    if (monthIndex < 0 || year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException("Adding months leaves the range of a date-time.");
    }
    int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
    return FromValidTicks(DateTicks(static_cast<int>(year), month, day) + ticks % TimeSpan::TicksPerDay, kind);
}

std::string DateTime::ToString() const {
    auto date = Calendar::CivilFromDays(ticks / TimeSpan::TicksPerDay);
    char text[40];
    // A second holds ten million ticks, so seven digits show the fraction exactly. Kinds other
    // than Utc get no suffix and print alike.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", date.year, date.month, date.day, Hour(),
                  Minute(), Second(), static_cast<int>(ticks % TimeSpan::TicksPerSecond),
                  kind == DateTimeKind::Utc ? "Z" : "");
    return text;
}

}  // namespace Platform::Runtime
