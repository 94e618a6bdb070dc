#pragma once

#include "services/ad_placements/IExtendableBuffAdPlacement.h"

namespace Halvex::Cragwight::AdPlacements {

// The income buff the game's buff button shows.
class IIncomeBuffAdPlacement : public virtual ExtendableBuffAdPlacements::IExtendableBuffAdPlacement {};

}  // namespace Halvex::Cragwight::AdPlacements
