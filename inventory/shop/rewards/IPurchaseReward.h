#pragma once

#include <memory>

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Shop {

// The read-only view of a reward that offers expose.
class IReadOnlyPurchaseReward : public virtual Platform::Runtime::Object {
public:
    ~IReadOnlyPurchaseReward() override = default;
};

// What an offer gives after a successful payment. Granting adds to the
// player inventory with the reward's own id as the faucet.
class IPurchaseReward : public virtual IReadOnlyPurchaseReward {
public:
    // An inventory add that fails throws out of the call, before anything
    // is announced.
    virtual Platform::Tasks::Task<void> GrantReward() = 0;
};

using PurchaseRewardPtr = std::shared_ptr<IPurchaseReward>;

}  // namespace Halvex::Shop
