/*
 * Writes analytics calls as readable text lines to the engine's log. Single-value events and
 * change streams are turned into text and share WriteTyped, dictionaries share AppendEntries, and
 * each finished line leaves through Write. The helpers are static and the class holds no state, so
 * no call depends on an earlier one.
 */
#include "services/analytics/LogAnalyticsService.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"
#include "services/analytics/AnalyticsValueText.h"

namespace Halvex::Analytics {

namespace {
// Ends in a space, so callers append the event name directly.
constexpr std::string_view Prefix = "LogAnalyticsEvent: ";
}

// Looks the engine up for each line instead of storing it, so a long-lived subscription logs to
// the engine that is current when the value arrives.
void LogAnalyticsService::Write(std::string line) {
    Platform::Engine::Engine::RequireCurrent().Log().Info(std::move(line));
}

// Takes the value already formatted, which leaves number formatting to the callers.
// LogEvent("Level_Up", "level", 3) gives "LogAnalyticsEvent: Level_Up, level: 3".
void LogAnalyticsService::WriteTyped(std::string_view name, std::string_view parameterName,
                                     std::string_view valueText) {
    std::string line(Prefix);
    line.append(name).append(", ").append(parameterName).append(": ").append(valueText);
    Write(std::move(line));
}

// Appends to the caller's line and adds no brackets; the callers put those around it. An empty
// dictionary appends nothing.
void LogAnalyticsService::AppendEntries(std::string& line, const AnalyticsParameters& parameters) {
    for (const auto& [key, value] : parameters)
        line.append(key).append(": ").append(AnalyticsValueText(value)).append(", ");
}

void LogAnalyticsService::LogEvent(std::string_view name) {
    Write(std::string(Prefix).append(name));
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) {
    WriteTyped(name, parameterName, Platform::Text::FormatInteger(parameterValue));
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) {
    WriteTyped(name, parameterName, Platform::Text::FormatInteger(parameterValue));
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    WriteTyped(name, parameterName, Platform::Text::ShortestText(parameterValue));
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue) {
    WriteTyped(name, parameterName, parameterValue);
}

void LogAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string line(Prefix);
    line.append(name).append(", attributes:[");
    // Two entries a and b with texts 1 and 2 give "attributes:[a: 1, b: 2, ]"; the separator after
    // the last entry stays.
    AppendEntries(line, parameters);
    line.append("]");
    Write(std::move(line));
}

Platform::Reactive::DisposablePtr LogAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view parameterName, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    if (!observable) throw Platform::Runtime::ArgumentNullException("observable");
    // WriteTyped is static, so the lambda needs no this and goes on working after the service is
    // destroyed. Both names are copied because the views may not last beyond this call.
    return observable->Subscribe(
        [eventName = std::string(name), parameter = std::string(parameterName)](std::int32_t value) {
            WriteTyped(eventName, parameter, Platform::Text::FormatInteger(value));
        });
}

void LogAnalyticsService::SetEnabled(std::string_view) {}

void LogAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                           std::string_view currency, double revenue,
                                           const AnalyticsParameters* additionalParameters) {
    std::string line(Prefix);
    line.append("Ad_Revenue_Paid, adNetwork: ")
        .append(adNetwork)
        .append(", adUnitId: ")
        .append(adUnitId)
        .append(", currency: ")
        .append(currency)
        .append(", revenue: ")
        .append(Platform::Text::ShortestText(revenue));
    // A null pointer leaves the section out altogether, while an empty dictionary still shows as
    // "additionalParameters:[]".
    if (additionalParameters != nullptr) {
        line.append(", additionalParameters:[");
        AppendEntries(line, *additionalParameters);
        line.append("]");
    }
    Write(std::move(line));
}

void LogAnalyticsService::LogRateAppEvent(bool isSuccess) {
    Write(std::string(Prefix).append("Rate_App, isSuccess: ").append(isSuccess ? "True" : "False"));
}

}  // namespace Halvex::Analytics
