#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/shop/rewards/IPurchaseReward.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

// An amount of a stackable currency. Amounts are not checked: zero and
// negative ones reach the inventory as given.
template <Inventory::InventoryAmount T>
class CurrencyPurchaseReward : public IPurchaseReward {
public:
    CurrencyPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           T amount, std::string purchaseRewardId)
        : CurrencyPurchaseReward(std::move(inventory), std::move(currencyId),
                                 std::make_shared<Platform::Reactive::ReactiveProperty<T>>(amount),
                                 std::move(purchaseRewardId)) {}
    // Grants whatever the caller's value holds at the moment of granting.
    CurrencyPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           Platform::Reactive::ReadOnlyReactivePropertyPtr<T> amount, std::string purchaseRewardId)
        : purchaseRewardId(std::move(purchaseRewardId)),
          inventory(std::move(inventory)),
          amount(std::move(amount)),
          currencyId(std::move(currencyId)) {
        if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
        if (!this->amount) throw Platform::Runtime::ArgumentNullException("amount");
    }

    // Adds the amount under the currency id with the reward's id as the
    // faucet, then tells OnRewardGranted the amount (read again after the
    // add). Completed on return.
    Platform::Tasks::Task<void> GrantReward() override {
        inventory->Add<T>(currencyId, amount->Value(), purchaseRewardId);
        OnRewardGranted.Raise(amount->Value());
        return Platform::Tasks::CompletedTask();
    }

    const Platform::Reactive::ReadOnlyReactivePropertyPtr<T>& Amount() const { return amount; }
    const std::string& CurrencyId() const { return currencyId; }
    const std::string& PurchaseRewardId() const { return purchaseRewardId; }

    // Raised after each grant with the granted amount.
    Platform::Reactive::Event<T> OnRewardGranted;

private:
    std::string purchaseRewardId;
    std::shared_ptr<Inventory::IInventoryItemCollection> inventory;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> amount;
    std::string currencyId;
};

// The int form, the one the shop's configuration names most.
using IntCurrencyPurchaseReward = CurrencyPurchaseReward<std::int32_t>;

}  // namespace Halvex::Shop
