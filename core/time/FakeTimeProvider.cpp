/*
 * Answers the clock questions from one stored instant that moves only when it is set. Each answer
 * converts that instant to local or UTC time and hands it to the shared day functions.
 */
#include "core/time/FakeTimeProvider.h"

#include <utility>

#include "core/time/DayBoundaries.h"
#include "platform/runtime/DateTime.h"

namespace Halvex::TimeProviders {

using Platform::Runtime::DateTime;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

FakeTimeProvider::FakeTimeProvider() : fakeNowDate(DateTime(2023, 1, 1, 12, 0, 0)) {}

DateTimeOffset FakeTimeProvider::GetNow() const {
    return fakeNowDate.ToLocalTime();
}

DateTimeOffset FakeTimeProvider::GetNowUTC() const {
    return fakeNowDate.ToUniversalTime();
}

TimeSpan FakeTimeProvider::GetTimeUntilMidnight() const {
    return TimeUntilLocalMidnight(GetNow());
}

TimeSpan FakeTimeProvider::GetTimeUntilMidnightUTC() const {
    return TimeUntilUtcMidnight(GetNowUTC());
}

// Only the length comes from the fake time: from 12:00 it is 12 hours when the zone has no change
// that day. The fake time has not moved when the wait ends.
Platform::Tasks::Task<void> FakeTimeProvider::WaitUntilNextDay(Platform::Tasks::CancellationToken token) const {
    return WaitForNextDay(GetTimeUntilMidnight(), std::move(token));
}

bool FakeTimeProvider::IsToday(DateTimeOffset date) const {
    return IsSameCalendarDate(date, GetNow());
}

bool FakeTimeProvider::IsOtherDayInFuture(DateTimeOffset date) const {
    DateTimeOffset now = GetNow();
    // With now at 12:00, a stamp of 18:00 the same day is later but gives false.
    return !IsSameCalendarDate(date, now) && date > now;
}

bool FakeTimeProvider::IsOtherDayInPast(DateTimeOffset date) const {
    DateTimeOffset now = GetNow();
    return !IsSameCalendarDate(date, now) && date < now;
}

}  // namespace Halvex::TimeProviders
