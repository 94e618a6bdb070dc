#pragma once

#include <string>

#include "platform/sdk/ads/AdCallbackData.h"
#include "platform/sdk/ads/SdkCallback.h"

namespace Platform::Sdk::Ads {

// The eight callbacks of rewarded ads, each with the ad unit first. The SDK
// may invoke any of them on any thread.
struct RewardedAdCallbacks {
    SdkCallback<std::string, AdInfo> OnAdLoaded;
    SdkCallback<std::string, AdErrorInfo> OnAdLoadFailed;
    SdkCallback<std::string, AdInfo> OnAdDisplayed;
    SdkCallback<std::string, AdInfo> OnAdClicked;
    SdkCallback<std::string, AdInfo> OnAdRevenuePaid;
    SdkCallback<std::string, AdInfo> OnAdHidden;
    SdkCallback<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailed;
    SdkCallback<std::string, AdReward, AdInfo> OnAdReceivedReward;
};

}  // namespace Platform::Sdk::Ads
