/*
 * Picks an offer for a missing amount, loads a pop-up scene to sell it and gives the caller a task
 * that ends with the pop-up. Handle stores the offer and the text, which the pop-up reads through
 * the two getters; ClosePopUp unloads the scene and completes the task. One offer, one text and
 * one completion source are held at a time, so a new shortfall replaces the state of the one
 * before.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inventory/shop/insufficient_amount/IInsufficientAmountHandler.h"
#include "inventory/shop/offers/IShopController.h"
#include "inventory/shop/out_of_currency/IInsufficientAmountOfferPopUpHandler.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/ui/TextForm.h"

namespace Halvex::Inventory {

// One shop offer, by its place in the catalogue.
struct ShopOfferId {
    std::string CategoryId;
    int IndexInCategory = 0;
};

// Opens the out-of-currency pop-up with the smallest offer that covers a
// shortfall: the first offer whose key is strictly greater than the missing
// amount, or the largest one when none is. The shortfall ends when the
// pop-up closes (a purchase of the offer: AcquiredEnoughCurrency; a close
// button: None).
//
// A second shortfall while the pop-up is open takes the pop-up over; the
// earlier one ends with None.
template <InventoryAmount T>
class InsufficientAmountOfferPopUpHandler final : public IInsufficientAmountOfferPopUpHandler,
                                                  public IInsufficientAmountHandler<T> {
public:
    // The list is sorted by key here; it must not be empty, nor name one key
    // twice (ArgumentException).
    InsufficientAmountOfferPopUpHandler(
        std::vector<std::pair<T, ShopOfferId>> sortedShopOfferIds,
        Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<Shop::IShopController>> shopController,
        std::shared_ptr<SceneManagement::ISceneLoader> offerPopUpSceneLoader)
        : sortedShopOfferIds(std::move(sortedShopOfferIds)),
          shopController(std::move(shopController)),
          offerPopUpSceneLoader(std::move(offerPopUpSceneLoader)) {
        if (!this->shopController) throw Platform::Runtime::ArgumentNullException("shopController");
        if (!this->offerPopUpSceneLoader) throw Platform::Runtime::ArgumentNullException("offerPopUpSceneLoader");
        if (this->sortedShopOfferIds.empty())
            throw Platform::Runtime::ArgumentException("The out-of-currency pop-up needs at least one offer");
        auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::stable_sort(this->sortedShopOfferIds.begin(), this->sortedShopOfferIds.end(), byKey);
        // Sorting has put equal keys side by side, and in ascending order a neighbour that is not
        // greater must be equal: keys 100, 500, 500 are caught at the second pair.
        auto same = std::adjacent_find(this->sortedShopOfferIds.begin(), this->sortedShopOfferIds.end(),
                                       [](const auto& a, const auto& b) { return !(a.first < b.first); });
        if (same != this->sortedShopOfferIds.end())
            throw Platform::Runtime::ArgumentException("An item with the same key has already been added.");
    }
    // Wraps a fixed shop in a property of its own. A null shop passes the constructor, because the
    // property itself is not null, and fails with NullReferenceException in GetShopOffer.
    InsufficientAmountOfferPopUpHandler(std::vector<std::pair<T, ShopOfferId>> sortedShopOfferIds,
                                        std::shared_ptr<Shop::IShopController> shopController,
                                        std::shared_ptr<SceneManagement::ISceneLoader> offerPopUpSceneLoader)
        : InsufficientAmountOfferPopUpHandler(
              std::move(sortedShopOfferIds),
              std::make_shared<Platform::Reactive::ReactiveProperty<std::shared_ptr<Shop::IShopController>>>(
                  std::move(shopController)),
              std::move(offerPopUpSceneLoader)) {}

    std::shared_ptr<Shop::ShopOfferController> ShopOfferController() const override { return shopOffer; }
    const std::string& MissingAmountText() const override { return missingAmountText; }

    void ClosePopUp(InsufficientAmountHandlerOutcome outcome) override {
        offerPopUpSceneLoader->Unload();
        // Before the first Handle there is no task to end. A second close finds the result already
        // set, so the first outcome stands.
        if (taskCompletionSource) taskCompletionSource->TrySetResult(outcome);
    }

    Platform::Tasks::Task<InsufficientAmountHandlerOutcome> Handle(T missingAmount) override {
        // The lookup comes first: if it throws, the pop-up, the text and a pending shortfall are
        // untouched. Offer and text must be set before Load, since the pop-up's presenter reads
        // them as it wakes.
        shopOffer = GetShopOffer(missingAmount);
        missingAmountText = UI::ToText(missingAmount);
        SceneManagement::SceneLoaderExtensions::Load(*offerPopUpSceneLoader);
        // The earlier task must be completed before emplace destroys its source, or its caller
        // would be left waiting. If it has already ended, this changes nothing.
        if (taskCompletionSource) taskCompletionSource->TrySetResult(InsufficientAmountHandlerOutcome::None);
        taskCompletionSource.emplace();
        return taskCompletionSource->Task();
    }

    std::shared_ptr<Shop::ShopOfferController> GetShopOffer(T missingAmount) const {
        const ShopOfferId* chosen = &sortedShopOfferIds.front().second;
        for (const auto& [key, offerId] : sortedShopOfferIds) {
            // The choice moves along with the loop, so running off the end leaves the largest
            // offer. With keys 100, 500 and 1000, a shortfall of 99 stops at 100, one of 100 goes
            // on to 500, and 1000 or more takes the 1000 offer.
            chosen = &offerId;
            if (missingAmount < key) break;
        }
        // Read afresh for each shortfall, so a newly bound shop is used from the next Handle on.
        std::shared_ptr<Shop::IShopController> shop = shopController->Value();
        if (!shop) throw Platform::Runtime::NullReferenceException("No shop controller is bound");
        return shop->ShopOffersByCategoryId().At(chosen->CategoryId).At(chosen->IndexInCategory);
    }

private:
    // Not empty and strictly ascending by key after construction; GetShopOffer relies on both.
    std::vector<std::pair<T, ShopOfferId>> sortedShopOfferIds;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::shared_ptr<Shop::IShopController>> shopController;
    std::shared_ptr<SceneManagement::ISceneLoader> offerPopUpSceneLoader;
    std::shared_ptr<Shop::ShopOfferController> shopOffer;
    std::string missingAmountText;
    std::optional<Platform::Tasks::TaskCompletionSource<InsufficientAmountHandlerOutcome>> taskCompletionSource;
};

}  // namespace Halvex::Inventory
