/*
 * Turns analytics events into lines of the crash reporter's log. The LogEvent overloads that take
 * parameters all fall through to the name-only one, so what a line holds is decided in one place;
 * change subscriptions write the same bare name by themselves. The one piece of state is the
 * reporter pointer, which is borrowed, not owned.
 */
#include "services/analytics/CrashlyticsAnalyticsService.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"

namespace Halvex::Analytics {

CrashlyticsAnalyticsService::CrashlyticsAnalyticsService()
    : CrashlyticsAnalyticsService(Platform::Sdk::CrashReporter::Of(Platform::Engine::Engine::RequireCurrent())) {}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name) {
    crashReporter->Log(std::string(name));
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name, std::string_view, std::int32_t) {
    LogEvent(name);
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name, std::string_view, std::int64_t) {
    LogEvent(name);
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name, std::string_view, double) {
    LogEvent(name);
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name, std::string_view, std::string_view) {
    LogEvent(name);
}

void CrashlyticsAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters&) {
    LogEvent(name);
}

Platform::Reactive::DisposablePtr CrashlyticsAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    if (!observable) throw Platform::Runtime::ArgumentNullException("observable");
    // The lambda copies the reporter pointer and the name instead of capturing this, so a
    // subscription may outlive the service, though not the reporter. The name has to be copied
    // because the view need not stay valid after this call returns.
    return observable->Subscribe(
        [reporter = crashReporter, line = std::string(name)](std::int32_t) { reporter->Log(line); });
}

void CrashlyticsAnalyticsService::SetEnabled(std::string_view userId) {
    crashReporter->SetUserId(std::string(userId));
}

void CrashlyticsAnalyticsService::LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                                                   const AnalyticsParameters*) {
    // Throws instead of silently dropping the revenue; nothing is written to the reporter.
    throw Platform::Runtime::NotImplementedException("The crash reporter does not take ad revenue");
}

void CrashlyticsAnalyticsService::LogRateAppEvent(bool) {
    throw Platform::Runtime::NotImplementedException("The crash reporter does not take rate-the-app events");
}

}  // namespace Halvex::Analytics
