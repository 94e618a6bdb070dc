#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/lifecycle/IInitializable.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/shop/rewards/IPurchaseReward.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Shop {

// An amount with a bonus on the first purchase. The flag belongs to the
// caller and is shared: the first grant while it is true pays the standard
// amount plus the bonus and clears it, later grants pay the standard amount
// until the owner sets it true again. Initialize before the first grant
// (until then the amount is the one given, without bonus) and Dispose when
// done.
template <Inventory::InventoryAmount T>
class FirstPurchaseCurrencyPurchaseReward : public IPurchaseReward,
                                            public virtual IInitializable,
                                            public virtual Platform::Runtime::IDisposable {
public:
    FirstPurchaseCurrencyPurchaseReward(const FirstPurchaseCurrencyPurchaseReward&) = delete;
    FirstPurchaseCurrencyPurchaseReward& operator=(const FirstPurchaseCurrencyPurchaseReward&) = delete;
    ~FirstPurchaseCurrencyPurchaseReward() override { disposables.Dispose(); }

    Platform::Tasks::Task<void> GrantReward() override {
        inventory->Add<T>(currencyId, amount->Value(), purchaseRewardId);
        OnRewardGranted.Raise(amount->Value());
        // Through the subscription the amount falls back to the standard one.
        isFirstPurchaseBonusActive->SetValue(false);
        return Platform::Tasks::CompletedTask();
    }

    // Every value of the flag, the current one at once, reaches
    // OnFirstPurchaseRewardActiveChanged.
    void Initialize() override {
        disposables.Add(isFirstPurchaseBonusActive->Subscribe(
            [this](bool isActive) { OnFirstPurchaseRewardActiveChanged(isActive); }));
    }
    void Dispose() override { disposables.Clear(); }

    // The amount the next grant gives.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> Amount() const { return amount; }
    // (Spelled so.)
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsFirstPurhaseBonusActive() const {
        return isFirstPurchaseBonusActive;
    }
    const std::string& CurrencyId() const { return currencyId; }
    const std::string& PurchaseRewardId() const { return purchaseRewardId; }
    // Written any time; it changes the amount only at the flag's next change.
    T FirstPurchaseBonusAmount;

    // Raised after each grant with the granted amount (bonus included).
    Platform::Reactive::Event<T> OnRewardGranted;

protected:
    FirstPurchaseCurrencyPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory,
                                        std::string currencyId, T amount, std::string purchaseRewardId,
                                        Platform::Reactive::ReactivePropertyPtr<bool> isFirstPurchaseBonusActive,
                                        T firstPurchaseBonusAmount)
        : FirstPurchaseCurrencyPurchaseReward(std::move(inventory), std::move(currencyId),
                                              std::make_shared<Platform::Reactive::ReactiveProperty<T>>(amount),
                                              std::move(purchaseRewardId), std::move(isFirstPurchaseBonusActive),
                                              firstPurchaseBonusAmount) {}
    // Keeps the caller's value, whose current value is the standard amount,
    // and writes into it from then on.
    FirstPurchaseCurrencyPurchaseReward(std::shared_ptr<Inventory::IInventoryItemCollection> inventory,
                                        std::string currencyId, Platform::Reactive::ReactivePropertyPtr<T> amount,
                                        std::string purchaseRewardId,
                                        Platform::Reactive::ReactivePropertyPtr<bool> isFirstPurchaseBonusActive,
                                        T firstPurchaseBonusAmount)
        : FirstPurchaseBonusAmount(firstPurchaseBonusAmount),
          purchaseRewardId(std::move(purchaseRewardId)),
          standardAmount(amount ? amount->Value() : Inventory::ZeroAmount<T>()),
          amount(std::move(amount)),
          isFirstPurchaseBonusActive(std::move(isFirstPurchaseBonusActive)),
          inventory(std::move(inventory)),
          currencyId(std::move(currencyId)) {
        if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
        if (!this->amount) throw Platform::Runtime::ArgumentNullException("amount");
        if (!this->isFirstPurchaseBonusActive)
            throw Platform::Runtime::ArgumentNullException("isFirstPurchaseBonusActive");
    }

    virtual void OnFirstPurchaseRewardActiveChanged(bool isActive) = 0;

    std::string purchaseRewardId;
    // The amount without bonus, taken once at construction.
    T standardAmount;
    Platform::Reactive::ReactivePropertyPtr<T> amount;
    Platform::Reactive::ReactivePropertyPtr<bool> isFirstPurchaseBonusActive;
    std::shared_ptr<Inventory::IInventoryItemCollection> inventory;
    std::string currencyId;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Shop
