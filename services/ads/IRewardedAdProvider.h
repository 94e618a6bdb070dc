#pragma once

#include <memory>
#include <string>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/Task.h"
#include "services/ads/IRewardedAd.h"
#include "services/ads/RevenuePaidData.h"

namespace Halvex::Ads {

// The ad back-end behind every rewarded ad. Everything it reports comes on
// the main thread.
class IRewardedAdProvider : public virtual Platform::Runtime::Object {
public:
    // Whether an ad of the unit is loaded and can be shown now.
    virtual bool IsRewardedAdReady(const std::string& adId) = 0;
    virtual void LoadRewardedAd(const std::string& adId) = 0;
    // Shows the unit's ad and completes when it has closed.
    virtual Platform::Tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId) = 0;
    // One value per paid impression of any unit.
    virtual Platform::Reactive::ObservablePtr<RevenuePaidData> OnRevenuePaid() const = 0;
    virtual Platform::Reactive::ObservablePtr<bool> OnAdShown() const = 0;
    // From the start of each show to its end.
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::TimeSpan> OnAdShownDuration() const = 0;
    // True while a show is in progress.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsWatchingAd() const = 0;
};

}  // namespace Halvex::Ads
