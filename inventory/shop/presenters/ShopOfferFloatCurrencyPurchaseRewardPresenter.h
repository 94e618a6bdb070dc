/*
 * Formats a float reward as abbreviated text and turns a granted amount into a burst of icons. The
 * text gets the unrounded float while the burst gets a whole count, so 7.9 bursts 7 icons.
 */
#pragma once

#include <string>

#include "inventory/shop/presenters/ShopOfferCurrencyPurchaseRewardPresenter.h"
#include "platform/runtime/Saturating.h"
#include "scenes_ui/ui/NumericAbbreviationHelpers.h"

namespace Halvex::Shop::Presentation {

class ShopOfferFloatCurrencyPurchaseRewardPresenter final : public ShopOfferCurrencyPurchaseRewardPresenter<float> {
protected:
    std::string CurrencyToString(float amount) override {
        return UI::FloatExtensionMethods::ToAbbreviatedCurrencyString(amount, 0.56f);
    }
    // Whole icons: the amount rounded down, clamped to the int range.
    void OnRewardGranted(float amount) override { Burst(Platform::Runtime::FloorToInt32(amount)); }
};

}  // namespace Halvex::Shop::Presentation
