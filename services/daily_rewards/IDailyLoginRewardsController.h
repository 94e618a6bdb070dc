#pragma once

#include <cstdint>
#include <vector>

#include "inventory/items/IInventoryItem.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::DailyLoginRewards {

// One item list, a day's reward.
using DailyReward = std::vector<Inventory::InventoryItemPtr>;

// The seven-day login rewards: one reward per local calendar day, claimable
// once, the next one after the next local midnight, and day one again after
// day seven.
class IDailyLoginRewardsController : public virtual Platform::Runtime::Object {
public:
    // Every day's reward in day order.
    virtual const std::vector<DailyReward>& AllDailyRewards() const = 0;
    // Shows the current day's reward in the rewards pop-up, grants it when
    // the pop-up closes and starts the count-down to the next day. While the
    // reward is not claimable (or a claim is still waiting for its pop-up)
    // it logs an error and completes without changing anything.
    virtual Platform::Tasks::Task<void> ClaimReward() = 0;
    // The index of the next reward in the cycle, 0 to 7 (7 after day seven
    // until the next day begins).
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> CurrentRewardIndex() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsClaimable() const = 0;
    // Each claimed reward, once its pop-up has closed.
    virtual Platform::Reactive::ObservablePtr<DailyReward> OnRewardClaimed() const = 0;
    // The local time (with its offset) of the last claim: the save keeps it,
    // so a relaunch decides from it whether today's reward is still due.
    virtual Platform::Runtime::DateTimeOffset LastClaimedDate() const = 0;
};

}  // namespace Halvex::DailyLoginRewards
