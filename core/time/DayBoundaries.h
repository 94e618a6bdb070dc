#pragma once

#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvex::TimeProviders {

// The day questions every clock answers the same way from its own "now".

// From `now` to 00:00 of the next calendar date as read in now's offset, that
// midnight taken in the device's time zone with the zone's offset on that
// date: the real time left, so 23 or 25 hours across a daylight-saving change.
Platform::Runtime::TimeSpan TimeUntilLocalMidnight(Platform::Runtime::DateTimeOffset now);

// From `now` to 00:00 UTC of the next UTC calendar date.
Platform::Runtime::TimeSpan TimeUntilUtcMidnight(Platform::Runtime::DateTimeOffset now);

// Whether `date`, read in its own offset, falls on the calendar date of `now`
// read in now's offset. Neither is converted, so a UTC timestamp is compared
// by its UTC date.
bool IsSameCalendarDate(Platform::Runtime::DateTimeOffset date, Platform::Runtime::DateTimeOffset now);

// A wait of `timeLeft` in scaled game time on the current engine's update
// phase, computed by the caller once, when the wait begins.
Platform::Tasks::Task<void> WaitForNextDay(Platform::Runtime::TimeSpan timeLeft,
                                           Platform::Tasks::CancellationToken token);

}  // namespace Halvex::TimeProviders
