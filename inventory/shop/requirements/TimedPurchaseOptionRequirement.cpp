/*
 * Closes an option for a configured number of minutes after each use. The next opening is kept as
 * an absolute timestamp, and UpdateIsFulfilled compares it with the clock to open at once or wait
 * out the rest.
 */
#include "inventory/shop/requirements/TimedPurchaseOptionRequirement.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::Shop {

TimedPurchaseOptionRequirement::TimedPurchaseOptionRequirement(
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider, float timeUntilAvailableMinutes,
    Platform::Runtime::DateTimeOffset nextAvailableTimestamp)
    : timeProvider(std::move(timeProvider)),
      nextAvailableTimestamp(std::make_shared<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>>(
          nextAvailableTimestamp)),
      timeUntilAvailableMinutes(timeUntilAvailableMinutes) {
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    // Made once here so that a configured length that is no duration (NaN,
    // infinite) fails at construction rather than at a purchase, after the
    // payment.
    static_cast<void>(Platform::Runtime::TimeSpan::FromMinutes(timeUntilAvailableMinutes));
}

void TimedPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // Set before the update, which reads it. A length of 1.5 used at 12:00:00 stores 12:01:30.
    nextAvailableTimestamp->SetValue(timeProvider->GetNow() +
                                     Platform::Runtime::TimeSpan::FromMinutes(timeUntilAvailableMinutes));
    UpdateIsFulfilled();
}

void TimedPurchaseOptionRequirement::UpdateIsFulfilled() {
    // Closed first, so the flag stays false throughout the wait started below.
    isFulfilled->SetValue(false);
    wait.Cancel();
    const Platform::Runtime::TimeSpan remaining = nextAvailableTimestamp->Value() - timeProvider->GetNow();
    // Exactly zero counts as elapsed. For a stored 12:01:30, an update at 12:01:00 waits 30
    // seconds, while one at 12:02:00 opens at once.
    if (remaining <= Platform::Runtime::TimeSpan()) {
        isFulfilled->SetValue(true);
        return;
    }
    wait.Start(remaining, isFulfilled);
}

}  // namespace Halvex::Shop
