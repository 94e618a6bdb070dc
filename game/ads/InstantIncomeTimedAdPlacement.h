#pragma once

#include <memory>

#include "game/ads/IInstantIncomeTimedAdPlacement.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "inventory/rewards/IRewardsPopUpController.h"
#include "platform/reactive/ReactiveProperty.h"
#include "services/ad_placements/TimedAdPlacement.h"

namespace Halvex::Cragwight::AdPlacements {

// 1000 soft currency for an ad, offered for 60 seconds whenever the manager
// picks it. A successful watch adds the reward to the inventory and shows it
// in the rewards pop-up, without waiting for the pop-up to close.
class InstantIncomeTimedAdPlacement final : public TimedAdPlacements::TimedAdPlacement,
                                            public virtual IInstantIncomeTimedAdPlacement {
public:
    static constexpr float RewardAmount = 1000;
    static constexpr float OfferSeconds = 60;

    InstantIncomeTimedAdPlacement(std::shared_ptr<Ads::IRewardedAd> rewardedAd,
                                  std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory,
                                  std::shared_ptr<::Halvex::Inventory::IRewardsPopUpController> rewardsPopUpController);

    bool CanBeActivated() const override { return true; }
    float ActiveTimeInSeconds() const override { return OfferSeconds; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<::Halvex::Inventory::InventoryItemPtr> Reward() const override {
        return reward;
    }

protected:
    void OnSuccessfulWatch() override;

private:
    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory;
    std::shared_ptr<::Halvex::Inventory::IRewardsPopUpController> rewardsPopUpController;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<::Halvex::Inventory::InventoryItemPtr>> reward;
};

}  // namespace Halvex::Cragwight::AdPlacements
