#pragma once

#include <memory>

#include "platform/engine/ui/Vector2.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "services/ad_placements/ITimedAdPlacement.h"

namespace Halvex::TimedAdPlacements {

// Which timed offer is up now, and for how long.
class ITimedAdPlacementManager : public virtual Platform::Runtime::Object {
public:
    // The gaps between offers: x the shortest, y the longest, in seconds.
    virtual Platform::Engine::Vector2 AdFrequencyRangeInSeconds() const = 0;
    virtual void SetAdFrequencyRangeInSeconds(Platform::Engine::Vector2 value) = 0;
    // The offer up now; null while there is none.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<std::shared_ptr<ITimedAdPlacement>>>
    ActiveTimedAd() const = 0;
    virtual Platform::Runtime::TimeSpan ActiveTimeLeft() const = 0;
    // The full active time of the current or last offer.
    virtual Platform::Runtime::TimeSpan TotalActiveTime() const = 0;
};

}  // namespace Halvex::TimedAdPlacements
