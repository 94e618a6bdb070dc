/*
 * Passes every analytics call on to a list of back-ends, in the order they were given. Event and
 * parameter names are checked before the first back-end is called, so a bad name reaches none of
 * them. The single-parameter overloads share LogTyped for this. Nothing is caught here: if a
 * back-end throws, the ones after it do not get the call.
 */
#include "services/analytics/CompositeAnalyticsService.h"

#include <string>
#include <utility>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Analytics {

// Nulls are refused here so that the loops below can use each back-end without a check. An empty
// list is accepted, and calls then reach nobody.
CompositeAnalyticsService::CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services)
    : services(std::move(services)) {
    for (const auto& service : this->services)
        if (!service) throw Platform::Runtime::ArgumentNullException("An analytics back-end is null");
}

// One illegal character anywhere in the name is enough to throw. The characters are passed with
// their explicit count, so the array needs no terminating zero. An empty name contains none of
// them and passes.
void CompositeAnalyticsService::AssertIsNameValid(std::string_view name) {
    if (name.find_first_of(std::string_view(illegalEventNameCharacters.data(), illegalEventNameCharacters.size())) ==
        std::string_view::npos)
        return;
    throw Platform::Runtime::ArgumentException(
        "Event name or parameter '" + std::string(name) +
        "' contains illegal characters. Event names must not contain spaces, dollar signs, slashes, square brackets, "
        "or hyphens.");
}

void CompositeAnalyticsService::LogEvent(std::string_view name) {
    AssertIsNameValid(name);
    for (const auto& service : services) service->LogEvent(name);
}

// Value keeps the type of the calling overload, so each back-end's matching overload is chosen: a
// 32-bit value is not turned into a 64-bit one or a double on the way.
template <class Value>
void CompositeAnalyticsService::LogTyped(std::string_view name, std::string_view parameterName, Value parameterValue) {
    AssertIsNameValid(name);
    AssertIsNameValid(parameterName);
    for (const auto& service : services) service->LogEvent(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         std::int32_t parameterValue) {
    LogTyped(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         std::int64_t parameterValue) {
    LogTyped(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    LogTyped(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         std::string_view parameterValue) {
    LogTyped(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AssertIsNameValid(name);
    // All keys are checked before anything is sent, so a bad last key stops the whole event.
    // Values and repeated keys are not looked at.
    for (const auto& [key, value] : parameters) AssertIsNameValid(key);
    for (const auto& service : services) service->LogEvent(name, parameters);
}

// Each back-end follows the observable itself, and the names are checked once here, not at each
// change. The caller gets one handle that holds the subscriptions of all back-ends; with no
// back-ends it is empty but not null.
Platform::Reactive::DisposablePtr CompositeAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view parameterName, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    AssertIsNameValid(name);
    AssertIsNameValid(parameterName);
    auto subscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    for (const auto& service : services) subscriptions->Add(service->LogChangeEvents(name, parameterName, observable));
    return subscriptions;
}

void CompositeAnalyticsService::SetEnabled(std::string_view userId) {
    for (const auto& service : services) service->SetEnabled(userId);
}

// No names are checked on this path, the keys of the additional parameters included. The pointer
// is handed on as it is, so a back-end must accept null, which AdsAnalyticsListener passes.
void CompositeAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                                 std::string_view currency, double revenue,
                                                 const AnalyticsParameters* additionalParameters) {
    for (const auto& service : services)
        service->LogAdRevenuePaid(adNetwork, adUnitId, currency, revenue, additionalParameters);
}

void CompositeAnalyticsService::LogRateAppEvent(bool isSuccess) {
    for (const auto& service : services) service->LogRateAppEvent(isSuccess);
}

}  // namespace Halvex::Analytics
