/*
 * Builds a small shop world for tests: a real inventory with 100 hard-currency and 0 currency-1,
 * the controller that deals with short payments, and a rewarded ad over a fake provider. Tests
 * take options from it, put them in offers, and steer the two outside answers themselves, the
 * handler's through Answer and the ad's through the provider. What enters and leaves the inventory
 * goes to one journal, so payments and rewards can be checked in their true order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountHandlerController.h"
#include "inventory/shop/offers/ShopController.h"
#include "inventory/shop/options/AdPurchaseOption.h"
#include "inventory/shop/options/CurrencyPurchaseOption.h"
#include "inventory/shop/options/FreePurchaseOption.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/ads/RewardedAd.h"
#include "tests/services/ads/FakeRewardedAdProvider.h"

namespace Halvex::Shop::Testing {

// An int handler whose answer the test gives (the offer pop-up stands for
// it in the game); each missing amount is kept.
class AnsweringHandler final : public Inventory::IInsufficientAmountHandler<std::int32_t> {
public:
    Platform::Tasks::Task<Inventory::InsufficientAmountHandlerOutcome> Handle(std::int32_t missingAmount) override {
        missing.push_back(missingAmount);
        source.emplace();
        return source->Task();
    }
    void Answer(Inventory::InsufficientAmountHandlerOutcome outcome) { source->SetResult(outcome); }
    // False before the first Handle call as well as after Answer.
    bool IsWaiting() const { return source && !source->Task().IsCompleted(); }

    std::vector<std::int32_t> missing;
    std::optional<Platform::Tasks::TaskCompletionSource<Inventory::InsufficientAmountHandlerOutcome>> source;
};

// The real inventory, insufficient-amount controller and rewarded ad (over
// a provider the test drives), ready to build options and offers on.
struct ShopKit {
    // A sign, the item id and the reason make up a journal entry, for example
    // "-hard-currency/bundle-gems". The ad is initialized here, but options are not: a test must
    // initialize those it builds.
    ShopKit() {
        (*intLookups)["hard-currency"][""] = gemsHandler;
        ad->Initialize();
        adds = inventory->ObserveAdd()->Subscribe([this](const Inventory::InventoryItemEvent& change) {
            journal.push_back("+" + change.Item->Id() + "/" + change.Reason.value_or("<null>"));
        });
        removals = inventory->ObserveRemove()->Subscribe([this](const Inventory::InventoryItemEvent& change) {
            journal.push_back("-" + change.Item->Id() + "/" + change.Reason.value_or("<null>"));
        });
    }
    // Both callbacks capture this object, so they are detached before the journal goes away.
    ~ShopKit() {
        adds->Dispose();
        removals->Dispose();
    }

    std::int32_t Held(const std::string& id) { return inventory->GetStackableItemAmount<std::int32_t>(id)->Value(); }
    // The stack of 0 just names the currency; the price is passed apart from it. The id becomes
    // the reason recorded with the payment.
    std::shared_ptr<CurrencyPurchaseOption<std::int32_t>> GemsOption(
        std::int32_t price, std::string id, std::vector<PurchaseOptionRequirementPtr> gates = {}) {
        return std::make_shared<CurrencyPurchaseOption<std::int32_t>>(
            inventory, Inventory::StackableInventoryItem<std::int32_t>::Make("hard-currency", 0), price, std::move(id),
            handlers, std::move(gates));
    }
    // Options made here share the kit's single ad.
    std::shared_ptr<AdPurchaseOption> AdOption(std::vector<PurchaseOptionRequirementPtr> gates = {}) {
        return std::make_shared<AdPurchaseOption>(ad, std::move(gates));
    }

    // Members are built in the order written: the controller takes the inventory and the lookup,
    // and the ad takes the provider, so these come first.
    std::shared_ptr<Inventory::InventoryItemCollection> inventory = [] {
        const Inventory::InventoryItemPtr items[] = {
            Inventory::StackableInventoryItem<std::int32_t>::Make("hard-currency", 100),
            Inventory::StackableInventoryItem<std::int32_t>::Make("currency-1", 0)};
        return std::make_shared<Inventory::InventoryItemCollection>(items);
    }();
    std::shared_ptr<AnsweringHandler> gemsHandler = std::make_shared<AnsweringHandler>();
    std::shared_ptr<Inventory::InsufficientAmountHandlerLookup<std::int32_t>> intLookups =
        std::make_shared<Inventory::InsufficientAmountHandlerLookup<std::int32_t>>();
    std::shared_ptr<Inventory::InsufficientAmountHandlerController> handlers =
        std::make_shared<Inventory::InsufficientAmountHandlerController>(inventory, nullptr, intLookups, nullptr);
    std::shared_ptr<Ads::Testing::FakeRewardedAdProvider> adProvider =
        std::make_shared<Ads::Testing::FakeRewardedAdProvider>();
    std::shared_ptr<Ads::RewardedAd> ad =
        std::make_shared<Ads::RewardedAd>("unit-shop", "ShopAd", nullptr, nullptr, adProvider);
    std::vector<std::string> journal;
    Platform::Reactive::DisposablePtr adds;
    Platform::Reactive::DisposablePtr removals;
};

}  // namespace Halvex::Shop::Testing
