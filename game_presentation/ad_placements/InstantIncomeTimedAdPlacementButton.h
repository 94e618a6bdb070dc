/*
 * Extends a timed ad button with a display of the reward, which follows the placement's reward
 * property through a subscription.
 */
#pragma once

#include "game/ads/IInstantIncomeTimedAdPlacement.h"
#include "game_presentation/ad_placements/TimedAdPlacementButton.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"

namespace Halvex::Cragwight::AdPlacements::Presentation {

// The instant-income offer of "s_OfferHUD", with the reward it grants.
class InstantIncomeTimedAdPlacementButton final : public TimedAdPlacementButton<IInstantIncomeTimedAdPlacement> {
public:
    Halvex::Inventory::Presentation::InventoryItemAmountPresenter instantIncomeAmountPresenter;

protected:
    void UpdateView(const std::shared_ptr<IInstantIncomeTimedAdPlacement>& placement,
                    Platform::Reactive::CompositeDisposable& subscriptions) override {
        // The callback uses this button, so the subscription goes into the supplied collection and
        // must end before the button does.
        subscriptions.Add(placement->Reward()->Subscribe([this](const Halvex::Inventory::InventoryItemPtr& reward) {
            // A null reward is skipped, which leaves the last presented amount in place.
            if (reward) instantIncomeAmountPresenter.Present(reward);
        }));
    }
    void OnDestroy() override {
        // The base version has to be called explicitly, or this override would drop its teardown.
        TimedAdPlacementButton::OnDestroy();
        instantIncomeAmountPresenter.Dispose();
    }
};

}  // namespace Halvex::Cragwight::AdPlacements::Presentation
