#pragma once

#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

// The clock service:
// Clock service (`core/time/`, `Halvex::TimeProviders`). `ITimeProvider`
// answers every wall-clock question of the game; `TimeProvider` takes its
// device "now" from a replaceable source (`std::function` returning an instant,
// the machine clock by default), so tests inject the time and set TZ.
// `FakeTimeProvider` answers from a settable fixed time. The day questions
// (`DayBoundaries.h`) are shared by both: time to the next local midnight is
// the real time left (23 or 25 hours across a change), day tests compare a
// stamp's own calendar date with today's local date. Each day test reads now
// once. `WaitUntilNextDay(token)` computes the time to local midnight at the
// call and returns the task layer's scaled-time `Delay` of that length on the
// current engine; it never looks at the clock again.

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
