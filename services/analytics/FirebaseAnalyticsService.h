#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "services/analytics/IAnalyticsService.h"

namespace Platform::Sdk::Analytics {
class IAnalyticsSdk;
}

namespace Halvex::Analytics {

// The back-end that sends events to the mobile back-end's analytics module.
// Names reach the module as they are: checking them is the composite's job.
// Dictionary values are typed by their exact run-time type: texts as text,
// 32- and 64-bit integers as integers, float and double as floating values,
// anything else as the text of its value; a null value is refused.
class FirebaseAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::array<char, 6> illegalEventNameCharacters{' ', '$', '/', '[', ']', '-'};
    static constexpr const char* AdImpressionEventName = "ad_impression";
    static constexpr const char* RateAppEventName = "Rate_App";

    // The current engine's analytics module.
    FirebaseAnalyticsService();
    // The sdk must outlive the service.
    explicit FirebaseAnalyticsService(Platform::Sdk::Analytics::IAnalyticsSdk& sdk);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    // The first value per event and parameter name (on this back-end, over
    // all its subscriptions) is not sent: for a property it is the value it
    // already held.
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    // Sets the user id, then switches collection on.
    void SetEnabled(std::string_view userId) override;
    // "ad_impression" with "ad_source", "ad_unit_name", "currency", "value",
    // then the extra entries; an extra entry of one of those four names is an
    // ArgumentException and nothing is sent.
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override;
    // "Rate_App" with the text parameter "isSucess" = "True" or "False".
    void LogRateAppEvent(bool isSuccess) override;

private:
    struct State {
        Platform::Sdk::Analytics::IAnalyticsSdk* sdk;
        // Event and parameter names (joined) whose first change was seen.
        std::set<std::string, std::less<>> changeListenerInitializations;
    };

    // Shared with the change subscriptions, which may outlive the service.
    std::shared_ptr<State> state;
};

}  // namespace Halvex::Analytics
