/*
 * Shows the owned balance beside the price of an option priced in whole units, holding back icons
 * still outstanding.
 */
#pragma once

#include <cstdint>

#include "inventory/items/InventoryAmounts.h"
#include "inventory/shop/presenters/ShopOfferCurrencyPurchaseOptionPresenter.h"

namespace Halvex::Shop::Presentation {

class ShopOfferIntCurrencyPurchaseOptionPresenter final
    : public ShopOfferCurrencyPurchaseOptionPresenter<std::int32_t> {
protected:
    void UpdateText() override {
        if (!shownOption) return;
        // Widened to 64 bits before subtracting, since a balance near the int32 minimum would
        // overflow. A balance of 50 with 8 outstanding gives 42.
        const std::int32_t owned = Inventory::InventoryAmounts::Saturate(
            std::int64_t{shownOption->OnCurrencyAmountChanged()->Value()} - OutstandingIcons());
        ownedPriceCurrencyPresenter.Present<std::int32_t>(shownOption->CurrencyId(), owned);
        costPresenter.Present<std::int32_t>(shownOption->CurrencyId(), shownOption->Price);
    }
};

}  // namespace Halvex::Shop::Presentation
