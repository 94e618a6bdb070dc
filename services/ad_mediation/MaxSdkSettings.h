#pragma once

#include <string>

#include "platform/assets/Asset.h"

namespace Halvex::MaxSDKAdapters {

// The build's settings of the ad-mediation SDK, authored so that the key is
// not in the source:
//   {"kind": "MaxSdkSettings", "sdkKey": "<86 characters>"}
// The key is 86 characters of the URL-safe base64 alphabet; anything else is
// a load error naming the field (never the value).
class MaxSdkSettings final : public Platform::Assets::Asset {
public:
    static constexpr std::size_t SdkKeyLength = 86;

    std::string sdkKey;

    void Read(Platform::Assets::FieldReader& reader) override;

    static bool IsWellFormedSdkKey(std::string_view key);
};

}  // namespace Halvex::MaxSDKAdapters
