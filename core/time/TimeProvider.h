#pragma once

#include <functional>

#include "core/time/ITimeProvider.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::TimeProviders {

// The device's clock plus a server offset and a debug offset.
class TimeProvider final : public ITimeProvider {
public:
    // Where the device's current instant comes from; any offset, only the
    // instant is used. The machine's clock unless a test gives its own.
    using NowSource = std::function<Platform::Runtime::DateTimeOffset()>;

    // Throws ArgumentException for a NaN offset and OverflowException for an
    // infinite or huge one; the offset is kept to the millisecond.
    explicit TimeProvider(float serverTimeOffsetInSeconds,
                          NowSource deviceNow = &Platform::Runtime::DateTimeOffset::UtcNow);

    Platform::Runtime::TimeSpan DebugSystemTimeOffset() const { return debugSystemTimeOffset; }
    // The debug menu's time control calls this; it deliberately changes
    // nothing, so the debug offset stays zero.
    void DebugSetSystemTimeOffset(Platform::Runtime::TimeSpan) {}

    Platform::Runtime::DateTimeOffset GetNow() const override;
    Platform::Runtime::DateTimeOffset GetNowUTC() const override;
    Platform::Runtime::TimeSpan GetTimeUntilMidnight() const override;
    Platform::Runtime::TimeSpan GetTimeUntilMidnightUTC() const override;
    Platform::Tasks::Task<void> WaitUntilNextDay(Platform::Tasks::CancellationToken token) const override;
    bool IsToday(Platform::Runtime::DateTimeOffset date) const override;
    bool IsOtherDayInFuture(Platform::Runtime::DateTimeOffset date) const override;
    bool IsOtherDayInPast(Platform::Runtime::DateTimeOffset date) const override;

private:
    Platform::Runtime::TimeSpan serverTimeOffset;
    Platform::Runtime::TimeSpan debugSystemTimeOffset;
    NowSource deviceNow;
};

}  // namespace Halvex::TimeProviders
