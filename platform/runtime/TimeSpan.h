/*
 * Represents a length of time as one signed 64-bit tick count, which every constructor, accessor
 * and operator reads or produces. The factories taking a double all pass through FromMilliseconds,
 * so they share its rounding and range checks, while the integer constructors and FromTicks work
 * in ticks directly. Accessors come in two sorts: one gives a single field of the broken-down
 * span, the other the whole span as a fraction of one unit.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Platform::Runtime {

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Fields may be negative or exceed their usual range, as they are simply summed: (0, 90, 0)
    // equals (1, 30, 0). The 64-bit constants widen each product before it is added.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument shifts the meaning of the first: (1, 2, 3) starts with hours, (1, 2, 3, 0)
    // with days.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                milliseconds * TicksPerMillisecond) {}

    // Rounds to the nearest millisecond first, as durations given in seconds
    // are meant to the millisecond.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000.0); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000.0); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000.0); }
    // Throws ArgumentException for NaN and OverflowException beyond the
    // range of a span (infinities included), where the conversion would be
    // undefined.
    static TimeSpan FromMilliseconds(double milliseconds) {
        // The largest whole millisecond count whose ticks fit in int64, 922,337,203,685,477. It is
        // below 2^53, so the double holds it exactly and the multiplication below cannot overflow.
        constexpr double limit = static_cast<double>(INT64_MAX / TicksPerMillisecond);
        if (std::isnan(milliseconds)) throw ArgumentException("A time span cannot be made from NaN.");
        // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        double rounded = milliseconds >= 0 ? std::floor(milliseconds + 0.5) : std::ceil(milliseconds - 0.5);
        if (!(rounded >= -limit && rounded <= limit)) throw OverflowException("The time span is too long.");
        return TimeSpan(static_cast<int64_t>(rounded) * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero, so the fields of a negative span carry its
    // sign: -90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }
    // The division is done in double, keeping the fraction: -90 minutes gives TotalHours -1.5.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan Duration() const { return TimeSpan(ticks < 0 ? -ticks : ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks += other.ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks -= other.ticks;
        return *this;
    }
    // Compares the tick counts and also supplies ==, so 60 seconds equals one minute however each
    // was built.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    // The constant form: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;

private:
    int64_t ticks = 0;
};

}  // namespace Platform::Runtime
