#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "inventory/shop/rewards/IPurchaseReward.h"

namespace Halvex::Shop {

// A group of rewards granted together: every child is started, in list
// order, before any is awaited, and the grant completes when the last one
// has. A child that fails while being started ends the grant with its
// error; the children before it stay granted.
class CompositePurchaseReward final : public IPurchaseReward {
public:
    CompositePurchaseReward() = default;
    explicit CompositePurchaseReward(std::vector<PurchaseRewardPtr> purchaseRewards)
        : purchaseRewards(std::move(purchaseRewards)) {}
    CompositePurchaseReward(std::initializer_list<PurchaseRewardPtr> purchaseRewards)
        : purchaseRewards(purchaseRewards) {}

    Platform::Tasks::Task<void> GrantReward() override;

    void Add(PurchaseRewardPtr reward) { purchaseRewards.push_back(std::move(reward)); }
    // Removes the first occurrence; false when there is none.
    bool Remove(const PurchaseRewardPtr& reward);
    const std::vector<PurchaseRewardPtr>& PurchaseRewards() const { return purchaseRewards; }

private:
    std::vector<PurchaseRewardPtr> purchaseRewards;
    // Reused by every grant; the wait takes its own copy when it starts.
    std::vector<Platform::Tasks::Task<void>> grantRewardTasks;
};

}  // namespace Halvex::Shop
