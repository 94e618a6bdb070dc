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

// Closes after a purchase until the next local midnight of the time
// provider's clock. The length of the wait is taken once, when it starts,
// and counted in scaled game time: a paused game or a suspended application
// reopens later, and a change of the device clock meanwhile goes unnoticed
// until the next Initialize or use. Not fulfilled until Initialize.
class DailyPurchaseOptionRequirement final : public IPurchaseOptionRequirement,
                                             public virtual IInitializable,
                                             public virtual Platform::Runtime::IDisposable {
public:
    // `lastPurchasedTimestamp` is the stored timestamp of the last purchase
    // (the default value when there was none).
    DailyPurchaseOptionRequirement(std::shared_ptr<TimeProviders::ITimeProvider> timeProvider,
                                   Platform::Runtime::DateTimeOffset lastPurchasedTimestamp);

    // Stamps now and closes until the next local midnight.
    void OnPurchaseOptionUsed() override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFulfilled() const override { return isFulfilled; }
    void Initialize() override { FulfillAfterTime(); }
    // Cancels a pending wait; the flag stays as it is.
    void Dispose() override { wait.Dispose(); }

    // Every change, for an owner that stores it.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> LastPurchasedTimestamp() const {
        return lastPurchasedTimestamp;
    }

private:
    void FulfillAfterTime();

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isFulfilled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>> lastPurchasedTimestamp;
    RequirementWait wait;
};

}  // namespace Halvex::Shop
