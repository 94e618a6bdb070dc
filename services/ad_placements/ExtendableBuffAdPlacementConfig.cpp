/*
 * Reads the base asset's fields first, then the two durations, which start at 0 and are not read
 * as required.
 */
#include "services/ad_placements/ExtendableBuffAdPlacementConfig.h"

namespace Halvex::ExtendableBuffAdPlacements {

void ExtendableBuffAdPlacementConfig::Read(Platform::Assets::FieldReader& reader) {
    Asset::Read(reader);
    reader.Read("AddedTimePerAdInSeconds", AddedTimePerAdInSeconds);
    reader.Read("MaxActiveTimeInSeconds", MaxActiveTimeInSeconds);
}

}  // namespace Halvex::ExtendableBuffAdPlacements
