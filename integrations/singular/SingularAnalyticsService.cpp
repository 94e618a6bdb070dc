/*
 * Turns the calls of the analytics interface into sends of the shared controller. The
 * single-parameter overloads build a one-entry attribute set straight from the typed argument,
 * while the parameter-list overload unboxes each value through ToAttribute first. The controller
 * and the record of started change events live in one shared state block. Change subscriptions
 * capture that block instead of the service, so they keep the controller alive and go on sending
 * after the service is gone.
 */
#include "integrations/singular/SingularAnalyticsService.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "services/analytics/AnalyticsValueText.h"

namespace Halvex::SDKs::Singular {

namespace {

using Platform::Sdk::Attribution::Attributes;
using Platform::Sdk::Attribution::AttributeValue;

// A parameter's value in its own type; anything else by its text form.
AttributeValue ToAttribute(const std::string& name, const Platform::Runtime::ObjectPtr& value) {
    using Analytics::UnboxedValue;
    // The attributes are complete before the controller is called, so one null value stops the
    // whole event and nothing of it is sent.
    if (!value) throw Platform::Runtime::ArgumentNullException("The analytics parameter '" + name + "' has no value");
    if (const auto* text = UnboxedValue<std::string>(value)) return *text;
    if (const auto* flag = UnboxedValue<bool>(value)) return *flag;
    if (const auto* number = UnboxedValue<std::int32_t>(value)) return *number;
    if (const auto* number = UnboxedValue<std::int64_t>(value)) return *number;
    // The attribute holds floating-point numbers as double; a float 0.1f therefore arrives as
    // about 0.100000001.
    if (const auto* number = UnboxedValue<float>(value)) return static_cast<double>(*number);
    if (const auto* number = UnboxedValue<double>(value)) return *number;
    return Analytics::AnalyticsValueText(value);
}

}  // namespace

SingularAnalyticsService::SingularAnalyticsService(std::shared_ptr<SingularController> singularController)
    : state(std::make_shared<State>(State{{}, std::move(singularController)})) {
    // Tests the member, because the constructor argument has already been moved from.
    if (!state->singularController) throw Platform::Runtime::ArgumentNullException("singularController");
}

void SingularAnalyticsService::LogEvent(std::string_view name) {
    // No attribute set at all, which the controller sends by name alone; an empty set would take
    // its other branch.
    state->singularController->SendGenericEvent(name, std::nullopt);
}

void SingularAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::int32_t parameterValue) {
    state->singularController->SendGenericEvent(name, Attributes{{std::string(parameterName), parameterValue}});
}

void SingularAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::int64_t parameterValue) {
    state->singularController->SendGenericEvent(name, Attributes{{std::string(parameterName), parameterValue}});
}

void SingularAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    state->singularController->SendGenericEvent(name, Attributes{{std::string(parameterName), parameterValue}});
}

void SingularAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::string_view parameterValue) {
    state->singularController->SendGenericEvent(name,
                                                Attributes{{std::string(parameterName), std::string(parameterValue)}});
}

void SingularAnalyticsService::LogEvent(std::string_view name, const Analytics::AnalyticsParameters& parameters) {
    Attributes attributes;
    // When a key occurs twice the later value wins: "a" = 1 followed by "a" = 2 sends only "a" =
    // 2.
    for (const auto& [key, value] : parameters) attributes.insert_or_assign(key, ToAttribute(key, value));
    state->singularController->SendGenericEvent(name, attributes);
}

Platform::Reactive::DisposablePtr SingularAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view parameterName, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    if (!observable) throw Platform::Runtime::ArgumentNullException("observable");
    // Names are copied since the views may end with this call. With values 5, 7, 7 the 5 is only
    // recorded and both 7s are sent; a second subscription under the same names sends its first
    // value too.
    return observable->Subscribe([state = state, eventName = std::string(name), parameter = std::string(parameterName),
                                  key = std::string(name) + std::string(parameterName)](std::int32_t value) {
        // The first value under a key is the starting state, not a change.
        if (state->changeListenerInitializations.insert(key).second) return;
        state->singularController->SendGenericEvent(eventName, Attributes{{parameter, value}});
    });
}

void SingularAnalyticsService::SetEnabled(std::string_view userId) {
    // The id goes first, so that the SDK already has it when the login event arrives.
    state->singularController->SetSingUserId(userId);
    state->singularController->SendLoginEvent(true);
}

void SingularAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                                std::string_view currency, double revenue,
                                                const Analytics::AnalyticsParameters* additionalParameters) {
    // Even an empty list throws; only a null pointer is accepted. Nothing has been sent by then.
    if (additionalParameters != nullptr) {
        throw Platform::Runtime::InvalidOperationException(
            "Singular does not support additional parameters for Ad Revenue Paid event.");
    }
    // The controller takes the ad unit last. Three arguments are string views, so a swapped pair
    // would still compile.
    state->singularController->SendAdRevenueEvent(adNetwork, currency, revenue, adUnitId);
}

void SingularAnalyticsService::LogRateAppEvent(bool isSuccess) {
    state->singularController->SendRateAppEvent(isSuccess);
}

}  // namespace Halvex::SDKs::Singular
