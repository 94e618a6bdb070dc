#pragma once

#include <memory>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Task.h"

namespace Halvex::ExtendableBuffAdPlacements {

// A temporary bonus bought with rewarded ads: each ad adds time to it, up to
// a maximum, and it runs down in game time.
class IExtendableBuffAdPlacement : public virtual Platform::Runtime::Object {
public:
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsActive() const = 0;
    // Whether one more ad's time would still fit under the maximum.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> CanWatchAd() const = 0;
    virtual Platform::Runtime::TimeSpan ActiveTimeLeft() const = 0;
    virtual Platform::Runtime::TimeSpan MaxActiveTime() const = 0;
    // True when the ad was watched and its time added.
    virtual Platform::Tasks::Task<bool> WatchAd() = 0;
};

}  // namespace Halvex::ExtendableBuffAdPlacements
