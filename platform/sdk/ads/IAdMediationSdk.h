#pragma once

#include <string>

#include "platform/sdk/ads/RewardedAdCallbacks.h"
#include "platform/sdk/ads/SdkCallback.h"

namespace Platform::Sdk::Ads {

// The ad-mediation SDK as the game uses it: start-up (key, user id,
// initialisation and its callback) and rewarded ads by unit (readiness,
// load, show and the eight callbacks). Calls are made on the main thread;
// callbacks may come on any thread.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // The account key. Kept by the SDK, never written anywhere.
    virtual void SetSdkKey(std::string sdkKey) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Invoked once per InitializeSdk when the SDK is ready.
    virtual SdkCallback<>& OnSdkInitialized() = 0;

    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // Shows the unit's loaded ad (no placement name, no custom data).
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual RewardedAdCallbacks& RewardedAds() = 0;
};

}  // namespace Platform::Sdk::Ads
