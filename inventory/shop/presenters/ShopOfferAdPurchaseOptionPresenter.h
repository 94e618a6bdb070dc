/*
 * Fills two hooks of the base option presenter with empty bodies, so this class adds nothing when
 * the option changes or a purchase fails.
 */
#pragma once

#include "inventory/shop/options/AdPurchaseOption.h"
#include "inventory/shop/presenters/ShopOfferPurchaseOptionPresenter.h"

namespace Halvex::Shop::Presentation {

class ShopOfferAdPurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter<AdPurchaseOption> {
protected:
    void OnPurchaseOptionChanged(const std::shared_ptr<AdPurchaseOption>&) override {}
    void HandleUnsuccesfulPurchase(const std::string&) override {}
};

}  // namespace Halvex::Shop::Presentation
