#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "inventory/shop/options/IPurchaseOption.h"
#include "inventory/shop/rewards/IPurchaseReward.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::Shop {

// One offer of the shop: a titled entry at a fixed position of a category,
// with the rewards a purchase grants and the options that can pay for it.
// The offer checks no price or requirement itself: the paying option does,
// and its result is passed on unchanged. Its options and rewards are
// initialized and disposed by their owner.
class ShopOfferController final : public virtual Platform::Runtime::Object,
                                  public std::enable_shared_from_this<ShopOfferController> {
public:
    using Result = IPurchaseOption::Result;
    using ReadOnlyPurchaseOptionPtr = std::shared_ptr<IReadOnlyPurchaseOption>;

    // The reason of a purchase whose payment was taken but whose rewards
    // could not all be granted; the payment is then given back.
    static constexpr std::string_view RewardsNotGranted = "Rewards could not be granted";

    // The same option object given twice fails with ArgumentException.
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId, int indexInCategory,
                        std::vector<PurchaseRewardPtr> purchaseRewards, std::vector<PurchaseOptionPtr> purchaseOptions);
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId, int indexInCategory,
                        PurchaseRewardPtr purchaseReward, std::vector<PurchaseOptionPtr> purchaseOptions);
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId, int indexInCategory,
                        std::vector<PurchaseRewardPtr> purchaseRewards, PurchaseOptionPtr purchaseOption);
    ShopOfferController(const ShopOfferController&) = delete;
    ShopOfferController& operator=(const ShopOfferController&) = delete;

    // "<category id>_<index>", for creators that want it as the offer's id.
    static std::string GetDefaultId(std::string_view categoryId, int indexInCategory);

    // Pays with the option and, when that succeeds, grants every reward
    // together (all started before any is awaited), then announces the
    // purchase: OnPurchased first, then OnPurchasedObservable. An option
    // that is not this offer's fails the task with ArgumentException. A
    // reward that fails after the payment was taken gives the payment back,
    // is logged as an error and ends in a failed result, without an
    // announcement.
    Platform::Tasks::Task<Result> TryPurchase(ReadOnlyPurchaseOptionPtr purchaseOption);

    const std::string& CategoryId() const { return categoryId; }
    int IndexInCategory() const { return indexInCategory; }
    const std::string& Id() const { return id; }
    // Changed at any time; nothing is told.
    std::string DisplayTitle;
    const std::vector<std::shared_ptr<IReadOnlyPurchaseReward>>& PurchaseRewards() const { return readOnlyRewards; }
    const std::vector<ReadOnlyPurchaseOptionPtr>& PurchaseOptions() const { return readOnlyOptions; }

    Platform::Reactive::Event<const ReadOnlyPurchaseOptionPtr&> OnPurchased;
    Platform::Reactive::ObservablePtr<ReadOnlyPurchaseOptionPtr> OnPurchasedObservable() const {
        return onPurchasedSubject;
    }

private:
    std::string categoryId;
    int indexInCategory;
    std::string id;
    std::vector<PurchaseRewardPtr> purchaseRewards;
    std::unordered_map<const IReadOnlyPurchaseOption*, PurchaseOptionPtr> purchaseOptionMap;
    // Reused by every purchase; the wait takes its own copy when it starts.
    std::vector<Platform::Tasks::Task<void>> rewardTasks;
    std::vector<std::shared_ptr<IReadOnlyPurchaseReward>> readOnlyRewards;
    std::vector<ReadOnlyPurchaseOptionPtr> readOnlyOptions;
    std::shared_ptr<Platform::Reactive::Subject<ReadOnlyPurchaseOptionPtr>> onPurchasedSubject =
        std::make_shared<Platform::Reactive::Subject<ReadOnlyPurchaseOptionPtr>>();
};

}  // namespace Halvex::Shop
