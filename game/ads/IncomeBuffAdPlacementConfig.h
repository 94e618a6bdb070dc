#pragma once

#include "services/ad_placements/ExtendableBuffAdPlacementConfig.h"

namespace Halvex::Cragwight::AdPlacements {

// The income buff's time settings and its multiplier, an asset:
//   {"kind": "IncomeBuffAdPlacementConfig", "AddedTimePerAdInSeconds": 300,
//    "MaxActiveTimeInSeconds": 900, "IncomeMultiplier": 2}
// The multiplier is required and must be a finite number not below 0.
class IncomeBuffAdPlacementConfig final : public ExtendableBuffAdPlacements::ExtendableBuffAdPlacementConfig {
public:
    float IncomeMultiplier = 1;

    void Read(Platform::Assets::FieldReader& reader) override;
};

}  // namespace Halvex::Cragwight::AdPlacements
