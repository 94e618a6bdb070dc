/*
 * Formats a whole-number reward as abbreviated text and bursts icons for the amount granted.
 */
#pragma once

#include <cstdint>
#include <string>

#include "inventory/shop/presenters/ShopOfferCurrencyPurchaseRewardPresenter.h"
#include "scenes_ui/ui/NumericAbbreviationHelpers.h"

namespace Halvex::Shop::Presentation {

class ShopOfferIntCurrencyPurchaseRewardPresenter final
    : public ShopOfferCurrencyPurchaseRewardPresenter<std::int32_t> {
protected:
    std::string CurrencyToString(std::int32_t amount) override {
        return UI::IntExtensionMethods::ToAbbreviatedCurrencyString(amount, 0.56f);
    }
    // The amount is already an int32, so unlike the float variant it needs no rounding or clamping
    // before the burst.
    void OnRewardGranted(std::int32_t amount) override { Burst(amount); }
};

}  // namespace Halvex::Shop::Presentation
