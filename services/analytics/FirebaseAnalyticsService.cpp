/*
 * Translates analytics calls into calls on the mobile analytics SDK, wrapping each value in the
 * SDK's own parameter type. Single values are wrapped directly, while dictionaries pass through
 * ToSdkParameter entry by entry; ad revenue is first assembled into a dictionary and takes that
 * same route. The SDK pointer and the record of change streams already seen sit in one shared
 * State, which the subscriptions hold as well.
 */
#include "services/analytics/FirebaseAnalyticsService.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "services/analytics/AnalyticsValueText.h"

namespace Halvex::Analytics {

using Platform::Sdk::Analytics::AnalyticsSdkParameter;

namespace {

AnalyticsSdkParameter ToSdkParameter(const AnalyticsParameter& entry) {
    const auto& [key, value] = entry;
    // The check comes before the type tests, and the message carries the key so the offending
    // entry can be found.
    if (!value) throw Platform::Runtime::ArgumentNullException("The analytics parameter '" + key + "' has no value");
    if (const auto* text = UnboxedValue<std::string>(value)) return {key, *text};
    if (const auto* number = UnboxedValue<std::int32_t>(value)) return {key, static_cast<std::int64_t>(*number)};
    if (const auto* number = UnboxedValue<std::int64_t>(value)) return {key, *number};
    // Widening keeps the float's exact value, so 0.1f arrives as about 0.10000000149, not as 0.1.
    if (const auto* number = UnboxedValue<float>(value)) return {key, static_cast<double>(*number)};
    if (const auto* number = UnboxedValue<double>(value)) return {key, *number};
    // Reached by a type none of the five tests matched, such as a boxed bool.
    return {key, AnalyticsValueText(value)};
}

}  // namespace

FirebaseAnalyticsService::FirebaseAnalyticsService()
    : FirebaseAnalyticsService(Platform::Sdk::Analytics::AnalyticsSdk::Current()) {}

FirebaseAnalyticsService::FirebaseAnalyticsService(Platform::Sdk::Analytics::IAnalyticsSdk& sdk)
    : state(std::make_shared<State>(State{&sdk, {}})) {}

void FirebaseAnalyticsService::LogEvent(std::string_view name) {
    state->sdk->LogEvent(name);
}

void FirebaseAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::int32_t parameterValue) {
    // Widened so that 32-bit and 64-bit values reach the SDK in the same integer form; no value is
    // lost.
    LogEvent(name, parameterName, static_cast<std::int64_t>(parameterValue));
}

void FirebaseAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::int64_t parameterValue) {
    const AnalyticsSdkParameter parameter(std::string(parameterName), parameterValue);
    // Passes a one-element range over the local parameter, which stays alive until the SDK call
    // returns.
    state->sdk->LogEvent(name, {&parameter, 1});
}

void FirebaseAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    const AnalyticsSdkParameter parameter(std::string(parameterName), parameterValue);
    state->sdk->LogEvent(name, {&parameter, 1});
}

void FirebaseAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                        std::string_view parameterValue) {
    // The braces matter: with parentheses, two std::string(...) arguments would make this line the
    // declaration of a function, not of a variable.
    const AnalyticsSdkParameter parameter{std::string(parameterName), std::string(parameterValue)};
    state->sdk->LogEvent(name, {&parameter, 1});
}

void FirebaseAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::vector<AnalyticsSdkParameter> converted;
    converted.reserve(parameters.size());
    // Converts the whole dictionary before the SDK is called, so a null value in the last entry
    // throws with nothing sent.
    for (const AnalyticsParameter& entry : parameters) converted.push_back(ToSdkParameter(entry));
    state->sdk->LogEvent(name, converted);
}

Platform::Reactive::DisposablePtr FirebaseAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view parameterName, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    if (!observable) throw Platform::Runtime::ArgumentNullException("observable");
    std::string key = std::string(name) + std::string(parameterName);
    // The captured shared_ptr keeps the set of seen names alive after the service is gone. The SDK
    // pointer inside it is raw, so the SDK must outlive the subscriptions too.
    return observable->Subscribe([state = state, eventName = std::string(name), parameter = std::string(parameterName),
                                  key = std::move(key)](std::int32_t value) {
        // insert reports true just for a key not yet in the set. A property holding 3 that moves
        // to 4 and then 5 sends 4 and 5. Keys are not removed on dispose, so a later subscription
        // with the same names sends its first value as well.
        if (state->changeListenerInitializations.insert(key).second) return;
        const AnalyticsSdkParameter sent(parameter, static_cast<std::int64_t>(value));
        state->sdk->LogEvent(eventName, {&sent, 1});
    });
}

void FirebaseAnalyticsService::SetEnabled(std::string_view userId) {
    // The id goes first so that it is in place by the time collection is switched on.
    state->sdk->SetUserId(std::string(userId));
    state->sdk->SetAnalyticsCollectionEnabled(true);
}

void FirebaseAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                                std::string_view currency, double revenue,
                                                const AnalyticsParameters* additionalParameters) {
    using Platform::Runtime::Box;
    AnalyticsParameters attributes{
        {"ad_source", std::make_shared<Box<std::string>>(std::string(adNetwork))},
        {"ad_unit_name", std::make_shared<Box<std::string>>(std::string(adUnitId))},
        {"currency", std::make_shared<Box<std::string>>(std::string(currency))},
        {"value", std::make_shared<Box<double>>(revenue)},
    };
    if (additionalParameters != nullptr) {
        for (const AnalyticsParameter& entry : *additionalParameters) {
            // The scan covers extras appended in earlier rounds too, so two extras sharing a key
            // are refused just like a second "currency". Appending after this loop has ended keeps
            // push_back from invalidating its iterators.
            for (const AnalyticsParameter& existing : attributes) {
                if (existing.first == entry.first) {
                    throw Platform::Runtime::ArgumentException(
                        "An item with the same key has already been added. Key: " + entry.first);
                }
            }
            attributes.push_back(entry);
        }
    }
    // Goes through the dictionary overload, so the boxed revenue is sent as a double and an extra
    // with a null value is refused there.
    LogEvent(AdImpressionEventName, attributes);
}

void FirebaseAnalyticsService::LogRateAppEvent(bool isSuccess) {
    LogEvent(RateAppEventName, "isSucess", std::string_view(isSuccess ? "True" : "False"));
}

}  // namespace Halvex::Analytics
