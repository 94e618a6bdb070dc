#pragma once

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Task.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::IdleIncome {

// Pays the player for time away: at start-up and at every new play session
// the time since the last claim, capped, times the income per second opens
// the idle pop-up, where the player claims it or watches an ad for twice as
// much.
class IIdleIncomeController : public virtual Platform::Runtime::Object {
public:
    // The last claim (UTC); every claim and every paying check moves it.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Runtime::DateTimeOffset> LastClaimedTime()
        const = 0;
    // The reward of the open pop-up; 0 while it is closed.
    virtual BigNumber LastIdleReward() const = 0;
    // The time away the last check counted, capped.
    virtual Platform::Runtime::TimeSpan CurrentIdleTime() const = 0;
    virtual Platform::Runtime::TimeSpan MaxIdleTime() const = 0;
    // Adds the reward and closes the pop-up; InvalidOperationException "Idle
    // pop up is not loaded" when it is not open (after adding the reward,
    // which is 0 then).
    virtual void ClaimIdleReward() = 0;
    // Shows the double-income ad: true when it succeeded, twice the reward
    // was added and the pop-up closed; false when the ad failed (the pop-up
    // stays open with its reward). Fails with "Idle pop up is not loaded"
    // when the pop-up is not open.
    virtual Platform::Tasks::Task<bool> WatchDoubleIncomeAd() = 0;
};

}  // namespace Halvex::Cragwight::IdleIncome
