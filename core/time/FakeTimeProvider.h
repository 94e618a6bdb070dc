#pragma once

#include "core/time/ITimeProvider.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::TimeProviders {

// Answers every question from a settable fixed time instead of the clock.
class FakeTimeProvider final : public ITimeProvider {
public:
    // Starts at 2023-01-01 12:00:00 read in the device's time zone, with that
    // zone's offset on that date.
    FakeTimeProvider();

    void SetFakeNow(Platform::Runtime::DateTimeOffset date) { fakeNowDate = date; }

    // The fake time in the device's time zone.
    Platform::Runtime::DateTimeOffset GetNow() const override;
    Platform::Runtime::DateTimeOffset GetNowUTC() const override;
    Platform::Runtime::TimeSpan GetTimeUntilMidnight() const override;
    Platform::Runtime::TimeSpan GetTimeUntilMidnightUTC() const override;
    Platform::Tasks::Task<void> WaitUntilNextDay(Platform::Tasks::CancellationToken token) const override;
    bool IsToday(Platform::Runtime::DateTimeOffset date) const override;
    bool IsOtherDayInFuture(Platform::Runtime::DateTimeOffset date) const override;
    bool IsOtherDayInPast(Platform::Runtime::DateTimeOffset date) const override;

private:
    Platform::Runtime::DateTimeOffset fakeNowDate;
};

}  // namespace Halvex::TimeProviders
