/*
 * Runs a purchase from payment to announcement. The constructors reject null entries and index the
 * options by address; TryPurchase uses that index to get from the read-only option a caller holds
 * to the one that can take payment. It then pays, grants the rewards and announces, and a failure
 * while granting leads to a refund instead.
 */
#include "inventory/shop/offers/ShopOfferController.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/WhenAll.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Shop {

namespace {

// Rethrowing is how the message is got out of the stored error. The pointer must not be null; what
// does not derive from std::exception has no message to read.
std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         int indexInCategory, std::vector<PurchaseRewardPtr> purchaseRewards,
                                         std::vector<PurchaseOptionPtr> purchaseOptions)
    : DisplayTitle(std::move(displayTitle)),
      categoryId(std::move(categoryId)),
      indexInCategory(indexInCategory),
      id(std::move(id)),
      purchaseRewards(std::move(purchaseRewards)) {
    // The member is read here, as the parameter has been moved into it. The read-only lists keep
    // the order given.
    for (const PurchaseRewardPtr& reward : this->purchaseRewards) {
        if (!reward) throw Platform::Runtime::ArgumentNullException("purchaseRewards");
        readOnlyRewards.push_back(reward);
    }
    for (const PurchaseOptionPtr& option : purchaseOptions) {
        if (!option) throw Platform::Runtime::ArgumentNullException("purchaseOptions");
        // Keyed by address, so two equal but separate options are both accepted.
        if (!purchaseOptionMap.emplace(option.get(), option).second)
            throw Platform::Runtime::ArgumentException("An item with the same key has already been added.");
        readOnlyOptions.push_back(option);
    }
}

// A null reward becomes a list of one null entry and is refused by the main constructor.
ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         int indexInCategory, PurchaseRewardPtr purchaseReward,
                                         std::vector<PurchaseOptionPtr> purchaseOptions)
    : ShopOfferController(std::move(id), std::move(displayTitle), std::move(categoryId), indexInCategory,
                          std::vector<PurchaseRewardPtr>{std::move(purchaseReward)}, std::move(purchaseOptions)) {}

ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         int indexInCategory, std::vector<PurchaseRewardPtr> purchaseRewards,
                                         PurchaseOptionPtr purchaseOption)
    : ShopOfferController(std::move(id), std::move(displayTitle), std::move(categoryId), indexInCategory,
                          std::move(purchaseRewards), std::vector<PurchaseOptionPtr>{std::move(purchaseOption)}) {}

// Category "gems" with index 2 gives "gems_2".
std::string ShopOfferController::GetDefaultId(std::string_view categoryId, int indexInCategory) {
    return std::string(categoryId) + "_" + Platform::Text::FormatInteger(indexInCategory);
}

Platform::Tasks::Task<ShopOfferController::Result> ShopOfferController::TryPurchase(
    ReadOnlyPurchaseOptionPtr purchaseOption) {
    // Held while the option pays (an ad or a pop-up may take a while).
    std::shared_ptr<ShopOfferController> self = weak_from_this().lock();
    // A null option also ends here, since the constructor lets no null key into the map.
    auto found = purchaseOptionMap.find(purchaseOption.get());
    if (found == purchaseOptionMap.end()) throw Platform::Runtime::ArgumentException();
    const PurchaseOptionPtr payer = found->second;

    Result result = co_await payer->TryFulfill();
    // From here to the second clear nothing is awaited, so a purchase that started while this one
    // was paying cannot mix its tasks into the shared list.
    rewardTasks.clear();
    if (!result.IsSuccess) co_return result;

    std::exception_ptr rewardError;
    try {
        // A reward may also throw from the call itself; the later ones are then not started.
        for (const PurchaseRewardPtr& reward : purchaseRewards) rewardTasks.push_back(reward->GrantReward());
        Platform::Tasks::Task<void> all = Platform::Tasks::WhenAll(rewardTasks);
        // Emptied before the wait, so that another purchase can use the list meanwhile.
        rewardTasks.clear();
        co_await all;
    } catch (...) {
        rewardError = std::current_exception();
    }
    if (rewardError) {
        // Drops tasks left behind when GrantReward threw before the list was handed over.
        rewardTasks.clear();
        // The player paid for rewards they did not all get.
        payer->GiveBackPayment();
        // Without a current engine only the log entry is left out; the refund and the failed
        // result stay the same.
        if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current())
            engine->Log().Error("The offer " + id + " could not grant its rewards; the payment was given back: " +
                                DescribeError(rewardError));
        co_return Result(false, std::string(RewardsNotGranted));
    }

    // Reached only with payment taken and all rewards granted, so subscribers can rely on both.
    OnPurchased.Raise(purchaseOption);
    onPurchasedSubject->OnNext(purchaseOption);
    co_return result;
}

}  // namespace Halvex::Shop
