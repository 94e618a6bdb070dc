#pragma once

#include "platform/assets/FieldReader.h"
#include "platform/engine/ui/Vector2.h"

namespace Halvex::TimedAdPlacements {

// When offers come: the first after a random delay within
// InitialDelayRangeInSeconds, each later one a random gap within
// AdFrequencyRangeInSeconds after the last ended (x the shortest, y the
// longest, in seconds).
//   {"InitialDelayRangeInSeconds": {"x": 20, "y": 40}, "AdFrequencyRangeInSeconds": {"x": 60, "y": 120}}
struct TimedAdPlacementManagerConfig {
    Platform::Engine::Vector2 InitialDelayRangeInSeconds;
    Platform::Engine::Vector2 AdFrequencyRangeInSeconds;

    // Both ranges are required.
    void Read(Platform::Assets::FieldReader& reader);

    friend bool operator==(const TimedAdPlacementManagerConfig&, const TimedAdPlacementManagerConfig&) = default;
};

}  // namespace Halvex::TimedAdPlacements
