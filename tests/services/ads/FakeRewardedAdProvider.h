/*
 * Stands in for the ad provider and gives the test both ends of it: the calls it receives and the
 * results and events it sends back. Ready, load and show calls go into one journal in the order
 * they arrive. The streams are public subjects that the test feeds directly, while the code under
 * test sees them through the interface.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/ads/IRewardedAdProvider.h"

namespace Halvex::Ads::Testing {

// A provider whose shows the test completes by hand; every call is noted.
class FakeRewardedAdProvider final : public IRewardedAdProvider {
public:
    bool IsRewardedAdReady(const std::string& adId) override {
        journal.push_back("ready? " + adId);
        return ready;
    }
    void LoadRewardedAd(const std::string& adId) override { journal.push_back("load " + adId); }
    Platform::Tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId) override {
        journal.push_back("show " + adId);
        // Checked after the journal entry, so a failing show is noted too; the completion source
        // of an earlier show stays as it was.
        if (failShow) {
            return Platform::Tasks::Task<IRewardedAd::ShowResult>::FromException(failShow);
        }
        // Each show gets a fresh source, because one source can be completed only once. The test
        // must therefore set the result after the show call, and a second show replaces the source
        // of the first.
        show = Platform::Tasks::TaskCompletionSource<IRewardedAd::ShowResult>();
        return show.Task();
    }
    Platform::Reactive::ObservablePtr<RevenuePaidData> OnRevenuePaid() const override { return revenue; }
    Platform::Reactive::ObservablePtr<bool> OnAdShown() const override { return shown; }
    Platform::Reactive::ObservablePtr<Platform::Runtime::TimeSpan> OnAdShownDuration() const override {
        return durations;
    }
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> IsWatchingAd() const override {
        return watching;
    }

    bool ready = true;
    // Null means that shows start normally.
    std::exception_ptr failShow;
    Platform::Tasks::TaskCompletionSource<IRewardedAd::ShowResult> show;
    std::vector<std::string> journal;
    std::shared_ptr<Platform::Reactive::Subject<RevenuePaidData>> revenue =
        std::make_shared<Platform::Reactive::Subject<RevenuePaidData>>();
    std::shared_ptr<Platform::Reactive::Subject<bool>> shown = std::make_shared<Platform::Reactive::Subject<bool>>();
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::TimeSpan>> durations =
        std::make_shared<Platform::Reactive::Subject<Platform::Runtime::TimeSpan>>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> watching =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
};

}  // namespace Halvex::Ads::Testing
