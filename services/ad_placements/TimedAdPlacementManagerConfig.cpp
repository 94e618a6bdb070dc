/*
 * Reads the two pause ranges as required fields, through AuthoredFields wrappers built on the
 * members.
 */
#include "services/ad_placements/TimedAdPlacementManagerConfig.h"

#include "core/reactive_assets/AuthoredValue.h"

namespace Halvex::TimedAdPlacements {

void TimedAdPlacementManagerConfig::Read(Platform::Assets::FieldReader& reader) {
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> initial{InitialDelayRangeInSeconds};
    ReactiveAssets::AuthoredFields<Platform::Engine::Vector2> frequency{AdFrequencyRangeInSeconds};
    reader.ReadRequired("InitialDelayRangeInSeconds", initial);
    // The first call's result is not checked, so a failed initial delay does not stop this range
    // from being read.
    reader.ReadRequired("AdFrequencyRangeInSeconds", frequency);
}

}  // namespace Halvex::TimedAdPlacements
