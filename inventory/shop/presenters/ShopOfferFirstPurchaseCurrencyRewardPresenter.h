/*
 * Follows a first-purchase reward and redraws it when its amount or its bonus flag changes. Both
 * changes lead to UpdateView, which gets the whole reward and so can read the two values together;
 * grants go to OnRewardGranted. Both hooks are empty here, for derived classes to supply the
 * drawing and to call Burst.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "inventory/shop/presenters/ShopOfferRewardPresenter.h"
#include "inventory/shop/rewards/FirstPurchaseCurrencyPurchaseReward.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"
#include "scenes_ui/ui/TextView.h"

namespace Halvex::Shop::Presentation {

// Shows a first-purchase reward split into its standard part and its bonus
// (the bonus label only while the bonus is active), and bursts icons when
// it is granted.
template <Inventory::InventoryAmount T>
class ShopOfferFirstPurchaseCurrencyRewardPresenter
    : public ShopOfferRewardPresenter<FirstPurchaseCurrencyPurchaseReward<T>> {
public:
    void SetUp(std::shared_ptr<FirstPurchaseCurrencyPurchaseReward<T>> newReward) override {
        if (!newReward) throw Platform::Runtime::ArgumentNullException("reward");
        // A null reward has been refused above with the old one still in place. Clear drops the
        // old reward's callbacks but, unlike Dispose, leaves the group ready for the new ones.
        rewardSubscriptions.Clear();
        reward = std::move(newReward);
        // The current amount arrives on subscribing, so the view is drawn during SetUp without a
        // separate call.
        rewardSubscriptions.Add(reward->Amount()->Subscribe([this](T) { UpdateView(*reward); }));
        rewardSubscriptions.Add(reward->IsFirstPurhaseBonusActive()->Subscribe([this](bool) { UpdateView(*reward); }));
        rewardSubscriptions.Add(reward->OnRewardGranted.Add([this](T amount) { OnRewardGranted(amount); }));
    }

    Platform::Engine::Handle<UI::TextView> standardRewardTextView;
    Platform::Engine::Handle<UI::TextView> firstPurchaseBonusTextView;
    // Optional.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<FlyingIcons::IFlyingIconsController>> flyingIconsController;
    std::int32_t maxParticleCountPerBurst = 20;

protected:
    virtual void OnRewardGranted(T) {}
    virtual void UpdateView(const FirstPurchaseCurrencyPurchaseReward<T>&) {}
    // The callbacks hold a raw this and the reward is shared, so they must not outlast the
    // component.
    void OnDestroy() override { rewardSubscriptions.Dispose(); }

    void Burst(std::int32_t count) {
        if (!flyingIconsController || !flyingIconsController->Value()) return;
        flyingIconsController->Value()->Burst(this->WorldPosition(), count, maxParticleCountPerBurst);
    }

    std::shared_ptr<FirstPurchaseCurrencyPurchaseReward<T>> reward;

private:
    Platform::Reactive::CompositeDisposable rewardSubscriptions;
};

}  // namespace Halvex::Shop::Presentation
