/*
 * Presents one reward's currency and amount, again on every amount change, and passes each grant
 * to OnRewardGranted. That hook is empty here; a derived class can answer it with Burst, which
 * sends icons from this component's position. The two subscription groups are cleared together, in
 * SetUp and in OnDestroy.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/presenters/InventoryItemAmountPresenter.h"
#include "inventory/shop/presenters/ShopOfferRewardPresenter.h"
#include "inventory/shop/rewards/CurrencyPurchaseReward.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"

namespace Halvex::Shop::Presentation {

// Shows what a currency reward gives and, when it is granted, bursts icons
// from here to the counter. Holds one reward at a time: a new SetUp leaves
// the previous reward alone.
template <Inventory::InventoryAmount T>
class ShopOfferCurrencyPurchaseRewardPresenter : public ShopOfferRewardPresenter<CurrencyPurchaseReward<T>> {
public:
    void SetUp(std::shared_ptr<CurrencyPurchaseReward<T>> newReward) override {
        if (!newReward) throw Platform::Runtime::ArgumentNullException("reward");
        rewardPresenter.Present<T>(newReward->CurrencyId(), newReward->Amount());
        // Without these two calls the old reward would go on calling back, and its grants would
        // burst icons for a reward no longer shown.
        rewardSubscriptions.Clear();
        granted.Clear();
        // The callback below reads this field, possibly inside Subscribe, so it must hold the new
        // reward first.
        reward = std::move(newReward);
        rewardSubscriptions.Add(reward->Amount()->Subscribe(
            [this](T) { rewardPresenter.Present<T>(reward->CurrencyId(), reward->Amount()); }));
        granted.Add(reward->OnRewardGranted.Add([this](T amount) { OnRewardGranted(amount); }));
    }

    Inventory::Presentation::InventoryItemAmountPresenter rewardPresenter;
    // Optional.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<FlyingIcons::IFlyingIconsController>> flyingIconsController;
    std::int32_t maxParticleCountPerBurst = 20;

protected:
    virtual std::string CurrencyToString(T amount) = 0;
    virtual void OnRewardGranted(T) {}
    void OnDestroy() override {
        rewardPresenter.Clear();
        // The reward is shared and may outlive this component, while its callbacks hold a raw
        // this.
        rewardSubscriptions.Clear();
        granted.Clear();
    }

    void Burst(std::int32_t count) {
        // The controller is looked up at each burst, so one bound after SetUp is still used.
        if (!flyingIconsController || !flyingIconsController->Value()) return;
        flyingIconsController->Value()->Burst(this->WorldPosition(), count, maxParticleCountPerBurst);
    }

    std::shared_ptr<CurrencyPurchaseReward<T>> reward;

private:
    Platform::Reactive::CompositeDisposable rewardSubscriptions;
    Platform::Reactive::CompositeDisposable granted;
};

}  // namespace Halvex::Shop::Presentation
