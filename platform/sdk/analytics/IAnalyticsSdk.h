#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/sdk/analytics/AnalyticsSdkParameter.h"

namespace Platform::Sdk::Analytics {

// The back-end's analytics module as the game uses it. Main thread only.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void SetUserId(std::string userId) = 0;
    // Events are collected only while this is on.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    // The parameters in the order given.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters) = 0;
};

}  // namespace Platform::Sdk::Analytics
