#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::ExtendableBuffAdPlacements {

// How much time each ad adds to a buff and how long it may last at most,
// in seconds. An asset, so a game's buff config can derive from it and add
// its own fields (reading the base's first):
//   {"kind": "IncomeBuffAdPlacementConfig", "AddedTimePerAdInSeconds": 300, "MaxActiveTimeInSeconds": 900, ...}
class ExtendableBuffAdPlacementConfig : public Platform::Assets::Asset {
public:
    float AddedTimePerAdInSeconds = 0;
    float MaxActiveTimeInSeconds = 0;

    void Read(Platform::Assets::FieldReader& reader) override;
};

}  // namespace Halvex::ExtendableBuffAdPlacements
