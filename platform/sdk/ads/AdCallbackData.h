#pragma once

#include <string>

namespace Platform::Sdk::Ads {

// What the SDK tells about one ad of a unit.
struct AdInfo {
    std::string AdUnitIdentifier;
    // The network that served the ad.
    std::string NetworkName;
    // What the impression earned, in US dollars.
    double Revenue = 0;
};

// Why a load or a show failed. Codes and texts are the SDK's own; callers
// only report them.
struct AdErrorInfo {
    int Code = 0;
    std::string Message;
    // The mediation's account of which networks were tried on a load.
    std::string AdLoadFailureInfo;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

}  // namespace Platform::Sdk::Ads
