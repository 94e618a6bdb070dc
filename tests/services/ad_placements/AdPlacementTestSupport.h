#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IRandom.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::AdPlacementsTesting {

// A rewarded ad whose result is either fixed or given by hand.
class FakeRewardedAd final : public Ads::IRewardedAd {
public:
    const std::string& Name() const override { return name; }
    Platform::Tasks::Task<ShowResult> Show() override { return Show(nullptr); }
    Platform::Tasks::Task<ShowResult> Show(OptionalParameters) override {
        ++shows;
        if (!byHand) return Platform::Tasks::FromResult(result);
        pending = Platform::Tasks::TaskCompletionSource<ShowResult>();
        return pending.Task();
    }
    Platform::Reactive::ObservablePtr<OptionalParameters> OnSuccess() const override { return success; }
    Platform::Reactive::Event<const Ads::RevenuePaidData&>& OnRevenuePaid() override { return revenue; }
    void Dispose() override {}

    std::string name = "fake";
    ShowResult result = ShowResult::Success;
    bool byHand = false;
    int shows = 0;
    Platform::Tasks::TaskCompletionSource<ShowResult> pending;
    std::shared_ptr<Platform::Reactive::Subject<OptionalParameters>> success =
        std::make_shared<Platform::Reactive::Subject<OptionalParameters>>();
    Platform::Reactive::Event<const Ads::RevenuePaidData&> revenue;
};

// Draws that a test chooses: each is a fraction of its range (0 gives the
// range's first end, 1 its second), in order; every range asked for is
// noted. Running out of fractions is a test error.
class ScriptedRandom final : public Platform::Runtime::IRandom {
public:
    explicit ScriptedRandom(std::deque<float> fractions = {}) : fractions(std::move(fractions)) {}

    float Range(float a, float b) override {
        if (fractions.empty()) throw Platform::Runtime::InvalidOperationException("The test gave no more draws");
        ranges.emplace_back(a, b);
        const float fraction = fractions.front();
        fractions.pop_front();
        return a + (b - a) * fraction;
    }
    int Range(int minInclusive, int) override { return minInclusive; }

    void Add(std::initializer_list<float> more) { fractions.insert(fractions.end(), more); }

    std::deque<float> fractions;
    std::vector<std::pair<float, float>> ranges;
};

}  // namespace Halvex::AdPlacementsTesting
