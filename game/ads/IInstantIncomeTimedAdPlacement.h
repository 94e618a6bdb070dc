#pragma once

#include "inventory/items/IInventoryItem.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "services/ad_placements/ITimedAdPlacement.h"

namespace Halvex::Cragwight::AdPlacements {

// The instant-income offer: an ad for a fixed reward, offered from time to
// time by the timed-placement manager.
class IInstantIncomeTimedAdPlacement : public virtual TimedAdPlacements::ITimedAdPlacement {
public:
    // The reward of one watch, for the offer's button.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<::Halvex::Inventory::InventoryItemPtr> Reward() const = 0;
};

}  // namespace Halvex::Cragwight::AdPlacements
