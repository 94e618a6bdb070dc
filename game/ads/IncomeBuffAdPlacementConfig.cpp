/*
 * Reads the multiplier after the base's time settings; 0 is accepted and stops income during the
 * buff, -1 is an error.
 */
#include "game/ads/IncomeBuffAdPlacementConfig.h"

namespace Halvex::Cragwight::AdPlacements {

void IncomeBuffAdPlacementConfig::Read(Platform::Assets::FieldReader& reader) {
    ExtendableBuffAdPlacementConfig::Read(reader);
    reader.ReadRequired("IncomeMultiplier", IncomeMultiplier);
    if (IncomeMultiplier < 0) reader.Error("IncomeMultiplier", "must not be negative");
}

}  // namespace Halvex::Cragwight::AdPlacements
