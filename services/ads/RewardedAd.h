#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/TimeSpan.h"
#include "services/ads/IRewardedAd.h"
#include "services/ads/IRewardedAdProvider.h"

namespace Halvex::Ads {

// A rewarded ad of one ad unit over the provider. A show asks the provider
// whether the unit is loaded: if not, it fails at once (and calls the
// not-available callback) without asking for a load; if so, it shows the ad,
// reports a success (OnSuccess, then the success callback) before the caller
// resumes, then asks for the next ad of the unit to load. The revenue of its
// own unit is handed on to OnRevenuePaid.
class RewardedAd final : public IRewardedAd, public IInitializable {
public:
    // Either callback may be empty.
    RewardedAd(std::string adId, std::string adName, std::function<void()> onSuccess,
               std::function<void()> onAdNotAvailable, std::shared_ptr<IRewardedAdProvider> provider);

    const std::string& Name() const override { return name; }
    const std::string& AdId() const { return adId; }

    Platform::Tasks::Task<ShowResult> Show() override;
    // A failing provider show fails the task: no success, no load.
    Platform::Tasks::Task<ShowResult> Show(OptionalParameters optionalParameters) override;
    Platform::Reactive::ObservablePtr<OptionalParameters> OnSuccess() const override { return onSuccess; }
    Platform::Reactive::Event<const RevenuePaidData&>& OnRevenuePaid() override { return onRevenuePaid; }

    // Asks for the first load and starts forwarding the unit's revenue.
    void Initialize() override;
    // Ends the revenue forwarding.
    void Dispose() override;

private:
    static Platform::Tasks::Task<ShowResult> RunShow(RewardedAd& ad, OptionalParameters optionalParameters);
    // Fire and forget; with a delay it waits that long in scaled game time.
    void Reload(Platform::Runtime::TimeSpan delay);
    void ReloadImmediate() { Reload(Platform::Runtime::TimeSpan::Zero()); }

    std::string name;
    std::string adId;
    Platform::Reactive::Event<const RevenuePaidData&> onRevenuePaid;
    std::shared_ptr<Platform::Reactive::Subject<OptionalParameters>> onSuccess;
    std::function<void()> onAdNotAvailable;
    std::shared_ptr<IRewardedAdProvider> provider;
    std::function<void()> onSuccessCallback;
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Ads
