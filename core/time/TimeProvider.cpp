/*
 * Builds its answers on one adjusted local now: the device's instant in local time, moved by both
 * offsets. The UTC reading, the midnight countdowns and the day tests all start from it, so the
 * server offset reaches each of them.
 */
#include "core/time/TimeProvider.h"

#include <utility>

#include "core/time/DayBoundaries.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::TimeProviders {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

TimeProvider::TimeProvider(float serverTimeOffsetInSeconds, NowSource deviceNow)
    : serverTimeOffset(TimeSpan::FromSeconds(serverTimeOffsetInSeconds)), deviceNow(std::move(deviceNow)) {
    // `this->` matters: the parameter of the same name was moved from in the initializer list. An
    // empty source is refused here, not at the first reading.
    if (!this->deviceNow) throw Platform::Runtime::ArgumentNullException("The time provider needs a source of now.");
}

DateTimeOffset TimeProvider::GetNow() const {
    // The offsets move the reading, not the zone: the result keeps the
    // device's offset at the real now.
    return deviceNow().ToLocalTime() + debugSystemTimeOffset + serverTimeOffset;
}

DateTimeOffset TimeProvider::GetNowUTC() const {
    return GetNow().ToUniversalTime();
}

TimeSpan TimeProvider::GetTimeUntilMidnight() const {
    // With the device at 23:50 and a server offset of 900 seconds, now is 00:05 of the next day
    // and the countdown aims at the midnight after that.
    return TimeUntilLocalMidnight(GetNow());
}

TimeSpan TimeProvider::GetTimeUntilMidnightUTC() const {
    return TimeUntilUtcMidnight(GetNowUTC());
}

Platform::Tasks::Task<void> TimeProvider::WaitUntilNextDay(Platform::Tasks::CancellationToken token) const {
    return WaitForNextDay(GetTimeUntilMidnight(), std::move(token));
}

bool TimeProvider::IsToday(DateTimeOffset date) const {
    return IsSameCalendarDate(date, GetNow());
}

// One reading of now serves both halves of each test.
bool TimeProvider::IsOtherDayInFuture(DateTimeOffset date) const {
    DateTimeOffset now = GetNow();
    return !IsSameCalendarDate(date, now) && date > now;
}

bool TimeProvider::IsOtherDayInPast(DateTimeOffset date) const {
    DateTimeOffset now = GetNow();
    return !IsSameCalendarDate(date, now) && date < now;
}

}  // namespace Halvex::TimeProviders
