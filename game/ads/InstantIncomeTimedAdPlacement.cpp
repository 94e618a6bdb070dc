/*
 * Pays a fixed reward for a watched ad. The constructor makes the reward item once and keeps it in
 * a reactive property, which Reward() exposes to the offer's button. OnSuccessfulWatch takes the
 * item from that same property for both the inventory and the pop-up, so what is offered, paid and
 * shown comes from one place.
 */
#include "game/ads/InstantIncomeTimedAdPlacement.h"

#include <utility>
#include <vector>

#include "game/ids/ItemIds.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::AdPlacements {

InstantIncomeTimedAdPlacement::InstantIncomeTimedAdPlacement(
    std::shared_ptr<Ads::IRewardedAd> rewardedAd,
    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory,
    std::shared_ptr<::Halvex::Inventory::IRewardsPopUpController> rewardsPopUpController)
    : TimedAdPlacement(std::move(rewardedAd)),
      playerInventory(std::move(playerInventory)),
      rewardsPopUpController(std::move(rewardsPopUpController)),
      reward(std::make_shared<Platform::Reactive::ReactiveProperty<::Halvex::Inventory::InventoryItemPtr>>(
          ::Halvex::Inventory::StackableInventoryItem<BigNumber>::Make(ItemIds::Currencies::SoftCurrency,
                                                                       BigNumber(RewardAmount)))) {
    if (!this->playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    if (!this->rewardsPopUpController) throw Platform::Runtime::ArgumentNullException("rewardsPopUpController");
}

void InstantIncomeTimedAdPlacement::OnSuccessfulWatch() {
    const ::Halvex::Inventory::InventoryItemPtr item = reward->Value();
    // The reward is paid before the pop-up is asked for, so trouble in showing it does not cost
    // the player the currency.
    playerInventory->Add(item, std::nullopt);
    // The pop-up closes whenever the player closes it; nothing waits for it,
    // and a failure to show it reaches the engine's log.
    rewardsPopUpController->Show({item}, std::nullopt).Forget();
}

}  // namespace Halvex::Cragwight::AdPlacements
