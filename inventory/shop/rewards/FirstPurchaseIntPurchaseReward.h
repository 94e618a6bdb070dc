#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "inventory/shop/rewards/FirstPurchaseCurrencyPurchaseReward.h"

namespace Halvex::Shop {

// The int form: the amount is the standard amount plus the bonus while the
// flag is true, the standard amount while it is false.
class FirstPurchaseIntPurchaseReward final : public FirstPurchaseCurrencyPurchaseReward<std::int32_t> {
public:
    FirstPurchaseIntPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory,
                                   std::string currencyId, std::int32_t amount, std::string purchaseRewardId,
                                   Platform::Reactive::ReactivePropertyPtr<bool> isFirstPurchaseBonusActive,
                                   std::int32_t firstPurchaseAmount)
        : FirstPurchaseCurrencyPurchaseReward(std::move(inventory), std::move(currencyId), amount,
                                              std::move(purchaseRewardId), std::move(isFirstPurchaseBonusActive),
                                              firstPurchaseAmount) {}

protected:
    void OnFirstPurchaseRewardActiveChanged(bool isActive) override;
};

}  // namespace Halvex::Shop
