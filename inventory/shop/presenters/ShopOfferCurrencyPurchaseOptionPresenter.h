/*
 * Keeps a currency option's button up to date by calling UpdateText whenever the player's amount
 * or the number of icons in flight changes. The option arrives through OnPurchaseOptionChanged,
 * which moves the subscriptions over to it. UpdateText is empty here and is for a derived class to
 * fill in, from shownOption, OutstandingIcons and the two amount presenters.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"
#include "inventory/shop/options/CurrencyPurchaseOption.h"
#include "inventory/shop/presenters/ShopOfferPurchaseOptionPresenter.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"

namespace Halvex::Shop::Presentation {

// A currency option's button: the price and the player's amount of the
// currency, the latter less the icons still flying to the listed counters.
template <Inventory::InventoryAmount T>
class ShopOfferCurrencyPurchaseOptionPresenter : public ShopOfferPurchaseOptionPresenter<CurrencyPurchaseOption<T>> {
public:
    Inventory::Presentation::InventoryItemAmountPresenter costPresenter;
    Inventory::Presentation::InventoryItemAmountPresenter ownedPriceCurrencyPresenter;
    std::vector<std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<FlyingIcons::IFlyingIconsController>>>
        flyingIconsControllers;

protected:
    void OnPurchaseOptionChanged(const std::shared_ptr<CurrencyPurchaseOption<T>>& option) override {
        ownSubscriptions.Clear();
        // Set before the subscriptions, since UpdateText can run inside Subscribe and must see the
        // new option.
        shownOption = option;
        ownSubscriptions.Add(option->OnCurrencyAmountChanged()->Subscribe([this](T) { UpdateText(); }));
        for (const auto& asset : flyingIconsControllers) {
            // An unset slot or an unbound controller is passed over, as in OutstandingIcons.
            if (!asset || !asset->Value()) continue;
            ownSubscriptions.Add(asset->Value()->OutstandingCount().Subscribe([this](std::int32_t) { UpdateText(); }));
        }
    }
    void HandleUnsuccesfulPurchase(const std::string&) override {}
    void OnDestroy() override {
        ShopOfferPurchaseOptionPresenter<CurrencyPurchaseOption<T>>::OnDestroy();
        // The callbacks must stop before the two presenters below are disposed, or a late change
        // could still reach UpdateText.
        ownSubscriptions.Clear();
        costPresenter.Dispose();
        ownedPriceCurrencyPresenter.Dispose();
    }

    virtual void UpdateText() {}

    // The icons still flying to the listed counters.
    std::int64_t OutstandingIcons() const {
        // Summed in 64 bits, so that several large 32-bit counts still fit. Counts of 3 and 5 with
        // an unbound slot between them give 8.
        std::int64_t outstanding = 0;
        for (const auto& asset : flyingIconsControllers)
            if (asset && asset->Value()) outstanding += asset->Value()->OutstandingCount().Value();
        return outstanding;
    }

    std::shared_ptr<CurrencyPurchaseOption<T>> shownOption;

private:
    Platform::Reactive::CompositeDisposable ownSubscriptions;
};

}  // namespace Halvex::Shop::Presentation
