/*
 * Keeps the total in a shared reactive property that the constructor seeds and each placement's
 * success raises by one. Initialize makes the subscriptions and Dispose drops them, while the
 * total itself stays readable.
 */
#include "services/ads/AdsWatchedCounter.h"

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Ads {

namespace {

// A saved 7 stays 7, while -3 becomes 0. Without a current engine the reset happens with no
// warning.
int CheckedSavedCount(int savedCount) {
    if (savedCount >= 0) return savedCount;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Warning("The saved number of watched ads is " + std::to_string(savedCount) + "; counting from 0");
    }
    return 0;
}

}  // namespace

AdsWatchedCounter::AdsWatchedCounter(int savedCount, std::vector<std::shared_ptr<IRewardedAd>> rewardedAds)
    : adsWatchedCount(std::make_shared<Platform::Reactive::ReactiveProperty<int>>(CheckedSavedCount(savedCount))),
      rewardedAds(std::move(rewardedAds)) {
    // Reads the member through `this->`, because the parameter of the same name has already been
    // moved from.
    for (const auto& ad : this->rewardedAds)
        if (!ad) throw Platform::Runtime::ArgumentNullException("rewardedAds");
}

void AdsWatchedCounter::Initialize() {
    for (const auto& ad : rewardedAds) {
        // The callback holds its own share of the property instead of `this`, so a success never
        // reaches back into the counter object.
        disposables.Add(ad->OnSuccess()->Subscribe([count = adsWatchedCount](const IRewardedAd::OptionalParameters&) {
            count->SetValue(count->Value() + 1);
        }));
    }
}

void AdsWatchedCounter::Dispose() {
    disposables.Clear();
}

}  // namespace Halvex::Ads
