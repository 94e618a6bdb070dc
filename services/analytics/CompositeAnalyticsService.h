#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

// Checks every event and parameter name, then hands the event, unchanged, to
// each back-end in order. A refused name reaches no back-end; a back-end that
// throws stops the call there. Enabling, ad revenue and rate-the-app go on
// without a check.
class CompositeAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::array<char, 6> illegalEventNameCharacters{' ', '$', '/', '[', ']', '-'};

    explicit CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    // One subscription holding every back-end's.
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    void SetEnabled(std::string_view userId) override;
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

    // ArgumentException "Event name or parameter '<name>' contains illegal
    // characters. ..." when the name holds one of illegalEventNameCharacters.
    static void AssertIsNameValid(std::string_view name);

private:
    template <class Value>
    void LogTyped(std::string_view name, std::string_view parameterName, Value parameterValue);

    std::vector<std::shared_ptr<IAnalyticsService>> services;
};

}  // namespace Halvex::Analytics
