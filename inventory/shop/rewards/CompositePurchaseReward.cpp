/*
 * Starts the children's grants one after another, gathers their tasks into a single one to await,
 * and removes children by pointer identity, not by content.
 */
#include "inventory/shop/rewards/CompositePurchaseReward.h"

#include <algorithm>

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/WhenAll.h"

namespace Halvex::Shop {

Platform::Tasks::Task<void> CompositePurchaseReward::GrantReward() {
    // A grant that threw midway leaves its started tasks here; without this clear the next grant
    // would wait on them too.
    grantRewardTasks.clear();
    for (const PurchaseRewardPtr& reward : purchaseRewards) {
        if (!reward) throw Platform::Runtime::NullReferenceException("A purchase reward of the group is null");
        grantRewardTasks.push_back(reward->GrantReward());
    }
    Platform::Tasks::Task<void> all = Platform::Tasks::WhenAll(grantRewardTasks);
    grantRewardTasks.clear();
    return all;
}

bool CompositePurchaseReward::Remove(const PurchaseRewardPtr& reward) {
    auto found = std::find(purchaseRewards.begin(), purchaseRewards.end(), reward);
    if (found == purchaseRewards.end()) return false;
    purchaseRewards.erase(found);
    return true;
}

}  // namespace Halvex::Shop
