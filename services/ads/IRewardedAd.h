#pragma once

#include <memory>
#include <string>

#include "platform/reactive/Event.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"
#include "services/ads/RevenuePaidData.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Ads {

// One rewarded-ad placement: the one way the game shows an ad for a reward.
class IRewardedAd : public virtual Platform::Runtime::IDisposable {
public:
    enum class ShowResult { Success = 0, Failure = 1 };
    // Extra values a caller passes with a show, for the success report; null
    // when there are none. Shared, so a success hands on the same instance.
    using OptionalParameters = std::shared_ptr<const Analytics::AnalyticsParameters>;

    virtual const std::string& Name() const = 0;
    // Show(nullptr).
    virtual Platform::Tasks::Task<ShowResult> Show() = 0;
    // Every outcome of the ad itself is a result; the task fails only when
    // the provider's show fails.
    virtual Platform::Tasks::Task<ShowResult> Show(OptionalParameters optionalParameters) = 0;
    // One value per successful show: the show's parameters (null when it had
    // none), told before the caller of Show resumes.
    virtual Platform::Reactive::ObservablePtr<OptionalParameters> OnSuccess() const = 0;
    virtual Platform::Reactive::Event<const RevenuePaidData&>& OnRevenuePaid() = 0;
};

}  // namespace Halvex::Ads
