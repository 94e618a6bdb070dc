#include "inventory/shop/rewards/FirstPurchaseIntPurchaseReward.h"

#include "inventory/items/InventoryAmounts.h"

namespace Halvex::Shop {

void FirstPurchaseIntPurchaseReward::OnFirstPurchaseRewardActiveChanged(bool isActive) {
    // Saturating, as every int amount of the inventory.
    amount->SetValue(isActive ? Inventory::InventoryAmounts::Plus(standardAmount, FirstPurchaseBonusAmount)
                              : standardAmount);
}

}  // namespace Halvex::Shop
