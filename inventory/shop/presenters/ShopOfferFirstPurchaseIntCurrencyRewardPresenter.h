/*
 * Draws a first-purchase reward counted in 32-bit integers: bonus and standard part apart while
 * the bonus is active, one total otherwise. It adds no state of its own; the numbers come from the
 * reward passed to UpdateView.
 */
#pragma once

#include <cstdint>

#include "inventory/items/InventoryAmounts.h"
#include "inventory/shop/presenters/ShopOfferFirstPurchaseCurrencyRewardPresenter.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Shop::Presentation {

class ShopOfferFirstPurchaseIntCurrencyRewardPresenter final
    : public ShopOfferFirstPurchaseCurrencyRewardPresenter<std::int32_t> {
protected:
    // Asks for one icon per unit granted; Burst passes maxParticleCountPerBurst along with the
    // count.
    void OnRewardGranted(std::int32_t amount) override { Burst(amount); }
    void UpdateView(const FirstPurchaseCurrencyPurchaseReward<std::int32_t>& shown) override {
        const bool active = shown.IsFirstPurhaseBonusActive()->Value();
        if (firstPurchaseBonusTextView) firstPurchaseBonusTextView->GetGameObject().SetActive(active);
        const std::int32_t amount = shown.Amount()->Value();
        if (active) {
            if (firstPurchaseBonusTextView)
                firstPurchaseBonusTextView->Set(Platform::Text::FormatInteger(shown.FirstPurchaseBonusAmount));
            // The amount is taken to include the active bonus: a total of 150 with a bonus of 50
            // shows 50 and 100.
            if (standardRewardTextView)
                standardRewardTextView->Set(Platform::Text::FormatInteger(
                    Inventory::InventoryAmounts::Minus(amount, shown.FirstPurchaseBonusAmount)));
        } else if (standardRewardTextView) {
            standardRewardTextView->Set(Platform::Text::FormatInteger(amount));
        }
    }
};

}  // namespace Halvex::Shop::Presentation
