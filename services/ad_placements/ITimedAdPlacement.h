#pragma once

#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

namespace Halvex::TimedAdPlacements {

// An offer to watch a rewarded ad for a reward, shown for a limited time.
class ITimedAdPlacement : public virtual Platform::Runtime::Object {
public:
    virtual bool CanBeActivated() const = 0;
    // Among the placements that can be offered, only those of the highest
    // priority are.
    virtual int ShowPriority() const = 0;
    // How long an offer stays up.
    virtual float ActiveTimeInSeconds() const = 0;
    // Shows the ad; true when it was watched and its reward granted.
    virtual Platform::Tasks::Task<bool> Watch() = 0;
    // One signal per successful watch.
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnAdWatched() const = 0;
};

}  // namespace Halvex::TimedAdPlacements
