/*
 * Shows the owned balance beside the price of a float-priced option, holding back icons still
 * outstanding.
 */
#pragma once

#include "inventory/shop/presenters/ShopOfferCurrencyPurchaseOptionPresenter.h"

namespace Halvex::Shop::Presentation {

class ShopOfferFloatCurrencyPurchaseOptionPresenter final : public ShopOfferCurrencyPurchaseOptionPresenter<float> {
protected:
    void UpdateText() override {
        if (!shownOption) return;
        // The count is converted to float and subtracted: a balance of 120.5 with 20 outstanding
        // is presented as 100.5.
        const float owned = shownOption->OnCurrencyAmountChanged()->Value() - static_cast<float>(OutstandingIcons());
        ownedPriceCurrencyPresenter.Present<float>(shownOption->CurrencyId(), owned);
        costPresenter.Present<float>(shownOption->CurrencyId(), shownOption->Price);
    }
};

}  // namespace Halvex::Shop::Presentation
