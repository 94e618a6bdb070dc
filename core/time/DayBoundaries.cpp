#include "core/time/DayBoundaries.h"

#include <utility>

#include "platform/tasks/Waits.h"

namespace Halvex::TimeProviders {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

TimeSpan TimeUntilLocalMidnight(DateTimeOffset now) {
    // An unspecified reading takes the zone's offset for that reading,
    // including the rule for a midnight the zone skips or repeats.
    DateTimeOffset nextMidnight(now.AddDays(1).Date());
    return nextMidnight - now;
}

TimeSpan TimeUntilUtcMidnight(DateTimeOffset now) {
    DateTimeOffset nextMidnight(now.UtcDateTime().Date().AddDays(1));
    return nextMidnight - now;
}

bool IsSameCalendarDate(DateTimeOffset date, DateTimeOffset now) {
    return date.Date() == now.Date();
}

Platform::Tasks::Task<void> WaitForNextDay(TimeSpan timeLeft, Platform::Tasks::CancellationToken token) {
    return Platform::Tasks::Delay(timeLeft, std::move(token));
}

}  // namespace Halvex::TimeProviders
