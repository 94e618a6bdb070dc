#pragma once

#include <string>

#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

// The debug back-end: one line per call on the current engine's information
// log, "LogAnalyticsEvent: <name>", then the parameters in their text form.
// Enabling writes nothing.
class LogAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    // "LogAnalyticsEvent: <name>, attributes:[<key>: <value>, ...]", each
    // entry followed by ", ".
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    // Every value, the first included, as the typed line.
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    void SetEnabled(std::string_view userId) override;
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

private:
    static void Write(std::string line);
    static void WriteTyped(std::string_view name, std::string_view parameterName, std::string_view valueText);
    static void AppendEntries(std::string& line, const AnalyticsParameters& parameters);
};

}  // namespace Halvex::Analytics
