#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "inventory/items/InventoryAmount.h"
#include "inventory/shop/insufficient_amount/IInsufficientAmountHandlerController.h"
#include "inventory/shop/options/PurchaseOption.h"
#include "inventory/shop/options/PurchaseOptionFailures.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Shop {

// Pays a price of a stackable currency from the player inventory, through
// the insufficient-amount controller (mode None, key "", the option's id as
// the sink): a shortfall may open the handler's pop-up, and the payment is
// then still reported as failed, so the player buys again once they have
// enough. CanBeFulfilled follows whether the player can afford the price.
//
// The option holds the writable inventory, so that it can give the price
// back when the purchase cannot be completed.
template <Inventory::InventoryAmount T>
class CurrencyPurchaseOption : public PurchaseOption {
public:
    CurrencyPurchaseOption(
        std::shared_ptr<Inventory::IInventoryItemCollection> inventory,
        Inventory::StackableItemPtr<T> currencyController, T price, std::string purchaseOptionId,
        std::shared_ptr<Inventory::IInsufficientAmountHandlerController> insufficientAmountHandlerController,
        std::vector<PurchaseOptionRequirementPtr> requirements = {})
        : PurchaseOption(std::move(requirements)),
          insufficientAmountHandlerController(std::move(insufficientAmountHandlerController)),
          CurrencyController(std::move(currencyController)),
          Price(price),
          purchaseOptionId(std::move(purchaseOptionId)),
          inventory(std::move(inventory)) {
        if (!this->inventory) throw Platform::Runtime::ArgumentNullException("inventory");
        if (!CurrencyController) throw Platform::Runtime::ArgumentNullException("currencyController");
        if (!this->insufficientAmountHandlerController)
            throw Platform::Runtime::ArgumentNullException("insufficientAmountHandlerController");
    }
    ~CurrencyPurchaseOption() override { disposables.Dispose(); }

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> CanBeFulfilled() const override { return canBeFulfilled; }

    void Initialize() override {
        PurchaseOption::Initialize();
        disposables.Clear();
        disposables.Add(OnCurrencyAmountChanged()->Subscribe([this](T) {
            canBeFulfilled->SetValue(inventory->CanAfford<T>(CurrencyId(), Price));
            UpdateIsAvailable();
        }));
    }
    void Dispose() override {
        PurchaseOption::Dispose();
        disposables.Clear();
    }

    Platform::Tasks::Task<Result> TryFulfill() override {
        // Held for the payment: the handler may wait for the player.
        std::shared_ptr<PurchaseOption> self = weak_from_this().lock();
        if (!AreRequirementsFulfilled()) co_return Failure(PurchaseOptionFailures::RequirementsNotFulfilled);
        const bool paid = co_await insufficientAmountHandlerController->TryRemove<T>(
            CurrencyId(), Price, std::string(), purchaseOptionId, Inventory::InsufficientAmountHandlerMode::None);
        if (!paid) co_return Failure(PurchaseOptionFailures::NotEnoughCurrency);
        UseRequirements();
        co_return Success();
    }

    // The price goes back with the option's id as the faucet.
    void GiveBackPayment() override { inventory->Add<T>(CurrencyId(), Price, purchaseOptionId); }

    // The player's live amount of the currency.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<T> OnCurrencyAmountChanged() const {
        return inventory->GetStackableItemAmount<T>(CurrencyId());
    }
    const std::string& CurrencyId() const { return CurrencyController->Id(); }
    const std::string& PurchaseOptionId() const { return purchaseOptionId; }

private:
    std::shared_ptr<Inventory::IInsufficientAmountHandlerController> insufficientAmountHandlerController;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> canBeFulfilled =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);

public:
    // The currency that pays, by its id; its amount is the one it was made
    // with (the live amount is OnCurrencyAmountChanged).
    const Inventory::StackableItemPtr<T> CurrencyController;
    const T Price;

private:
    std::string purchaseOptionId;
    std::shared_ptr<Inventory::IInventoryItemCollection> inventory;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Shop
