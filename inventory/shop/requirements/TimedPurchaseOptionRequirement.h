#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/time/ITimeProvider.h"
#include "inventory/shop/requirements/IPurchaseOptionRequirement.h"
#include "inventory/shop/requirements/RequirementWait.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Shop {

// Closes for a fixed number of minutes after a purchase. The minutes become
// a duration rounded to the whole millisecond; the wait is decided when it
// starts and counted in scaled game time, as for the daily requirement. Not
// fulfilled until Initialize.
class TimedPurchaseOptionRequirement final : public IPurchaseOptionRequirement,
                                             public virtual IInitializable,
                                             public virtual Platform::Runtime::IDisposable {
public:
    TimedPurchaseOptionRequirement(std::shared_ptr<TimeProviders::ITimeProvider> timeProvider,
                                   float timeUntilAvailableMinutes,
                                   Platform::Runtime::DateTimeOffset nextAvailableTimestamp);

    // Now plus the minutes becomes the next available time.
    void OnPurchaseOptionUsed() override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const override { return isFulfilled; }
    void Initialize() override { UpdateIsFulfilled(); }
    // Cancels a pending wait; the flag stays as it is.
    void Dispose() override { wait.Dispose(); }

    // Every change, for an owner that stores it.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> NextAvailableTimestamp() const {
        return nextAvailableTimestamp;
    }
    float TimeUntilAvailableMinutes() const { return timeUntilAvailableMinutes; }

private:
    void UpdateIsFulfilled();

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isFulfilled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>> nextAvailableTimestamp;
    float timeUntilAvailableMinutes;
    RequirementWait wait;
};

}  // namespace Halvex::Shop
