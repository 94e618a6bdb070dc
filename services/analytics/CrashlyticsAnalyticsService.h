#pragma once

#include "services/analytics/IAnalyticsService.h"

namespace Platform::Sdk {
class CrashReporter;
}

namespace Halvex::Analytics {

// The back-end that leaves a crash-report breadcrumb per event: one log line
// holding the event's name, parameters dropped. Ad revenue and rate-the-app
// events are not for it (NotImplementedException).
class CrashlyticsAnalyticsService final : public IAnalyticsService {
public:
    // The current engine's crash reporter.
    CrashlyticsAnalyticsService();
    // The reporter must outlive the service.
    explicit CrashlyticsAnalyticsService(Platform::Sdk::CrashReporter& crashReporter) : crashReporter(&crashReporter) {}

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    // Every value, the first included, is a line.
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    // The crash reporter's user id.
    void SetEnabled(std::string_view userId) override;
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

private:
    Platform::Sdk::CrashReporter* crashReporter;
};

}  // namespace Halvex::Analytics
