/*
 * Allows one purchase per calendar day. A use stamps the time, and FulfillAfterTime derives the
 * flag from that stamp, either opening at once or leaving the opening to a wait.
 */
#include "inventory/shop/requirements/DailyPurchaseOptionRequirement.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

DailyPurchaseOptionRequirement::DailyPurchaseOptionRequirement(
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider,
    Platform::Runtime::DateTimeOffset lastPurchasedTimestamp)
    : timeProvider(std::move(timeProvider)),
      lastPurchasedTimestamp(std::make_shared<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>>(
          lastPurchasedTimestamp)) {
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
}

void DailyPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // Stamped first, because FulfillAfterTime decides from the stored timestamp.
    lastPurchasedTimestamp->SetValue(timeProvider->GetNow());
    FulfillAfterTime();
}

void DailyPurchaseOptionRequirement::FulfillAfterTime() {
    isFulfilled->SetValue(false);
    // An earlier wait would otherwise stay pending on the path that returns without starting a new
    // one.
    wait.Cancel();
    // A purchase on an earlier day, or on a later one (a clock turned back),
    // opens at once.
    if (!timeProvider->IsToday(lastPurchasedTimestamp->Value())) {
        isFulfilled->SetValue(true);
        return;
    }
    // A purchase at 22:00, evaluated at that moment, waits two hours.
    wait.Start(timeProvider->GetTimeUntilMidnight(), isFulfilled);
}

}  // namespace Halvex::Shop
