/*
 * Ties a button to a free option, with tap handling and subscriptions left to the base template.
 */
#pragma once

#include "inventory/shop/options/FreePurchaseOption.h"
#include "inventory/shop/presenters/ShopOfferPurchaseOptionPresenter.h"

namespace Halvex::Shop::Presentation {

class ShopOfferFreePurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter<FreePurchaseOption> {
protected:
    void OnPurchaseOptionChanged(const std::shared_ptr<FreePurchaseOption>&) override {}
    // A failed purchase shows nothing; the base has already re-enabled taps by then.
    void HandleUnsuccesfulPurchase(const std::string&) override {}
};

}  // namespace Halvex::Shop::Presentation
