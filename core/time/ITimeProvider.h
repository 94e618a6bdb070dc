#pragma once

#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Halvex::TimeProviders {

// Every wall-clock question of the game: timestamps, cooldowns, countdowns to
// the next day and the day tests of daily rewards and limits. Main thread
// only.
class ITimeProvider : public virtual Platform::Runtime::Object {
public:
    // Local now with the device's offset.
    virtual Platform::Runtime::DateTimeOffset GetNow() const = 0;
    // The same instant as GetNow, with offset 0.
    virtual Platform::Runtime::DateTimeOffset GetNowUTC() const = 0;
    // The real time left until the next local midnight.
    virtual Platform::Runtime::TimeSpan GetTimeUntilMidnight() const = 0;
    virtual Platform::Runtime::TimeSpan GetTimeUntilMidnightUTC() const = 0;
    // Ends when the time left until local midnight at the call has passed in
    // scaled game time, counted at each frame's update; the clock is not read
    // again, so a suspended or slowed game waits longer. Cancelling the token
    // ends it as canceled. Needs the current engine.
    virtual Platform::Tasks::Task<void> WaitUntilNextDay(Platform::Tasks::CancellationToken token) const = 0;
    // `date` read in its own offset falls on today's local date. A UTC
    // timestamp is compared by its UTC date.
    virtual bool IsToday(Platform::Runtime::DateTimeOffset date) const = 0;
    // Not today, and a later instant than now.
    virtual bool IsOtherDayInFuture(Platform::Runtime::DateTimeOffset date) const = 0;
    // Not today, and an earlier instant than now.
    virtual bool IsOtherDayInPast(Platform::Runtime::DateTimeOffset date) const = 0;
};

}  // namespace Halvex::TimeProviders
