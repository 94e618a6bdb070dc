/*
 * Stands in for a real analytics service and turns each call into a line of text, so tests can
 * compare whole call sequences as lists of strings. Typed calls and dictionary calls are formatted
 * by two shared helpers, and the lines collect in one public list in call order. Change events
 * come back through the recorder's own integer overload, so they look like directly logged ones.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/runtime/Object.h"
#include "platform/text/NumberFormat.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics::Testing {

// A back-end that writes each call as one line, reading the parameters
// during the call as every back-end must: "name", "name p=v", "name {a=x,
// b=(double)1.5}", "enabled id", "revenue net unit USD 0.5 {...}", "rate True".
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override {
        // The prefix names the overload that was called. Without it, the int, long and double
        // forms of the same number could read alike and a wrong conversion would go unnoticed.
        Typed(name, parameterName, "(int)" + Platform::Text::FormatInteger(parameterValue));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override {
        Typed(name, parameterName, "(long)" + Platform::Text::FormatInteger(parameterValue));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override {
        Typed(name, parameterName, "(double)" + Platform::Text::ShortestText(parameterValue));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override {
        Typed(name, parameterName, std::string(parameterValue));
    }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back(std::string(name) + " " + Entries(parameters));
        // Kept for comparing addresses only. The dictionary belongs to the caller and may be gone
        // after the call, so do not read through this pointer later; the text above was built
        // while it was still valid.
        lastParameters = &parameters;
    }
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override {
        // The names are copied into strings because the views may point at text that ends before
        // the next value arrives. The recorder itself is captured as a plain pointer, so it must
        // outlive the subscription.
        return observable->Subscribe([this, name = std::string(name), parameter = std::string(parameterName)](
                                         std::int32_t value) { LogEvent(name, parameter, value); });
    }
    void SetEnabled(std::string_view userId) override { events.push_back("enabled " + std::string(userId)); }
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override {
        // A null dictionary adds nothing, while an empty one adds " {}", so a test can tell the
        // two apart.
        events.push_back("revenue " + std::string(adNetwork) + " " + std::string(adUnitId) + " " +
                         std::string(currency) + " " + Platform::Text::ShortestText(revenue) +
                         (additionalParameters ? " " + Entries(*additionalParameters) : std::string()));
    }
    void LogRateAppEvent(bool isSuccess) override { events.push_back(isSuccess ? "rate True" : "rate False"); }

    // Tries string, double, float and 32-bit integer boxes in turn. A null pointer fails each cast
    // and ends as "?", as does a box of another type, such as bool or a 64-bit integer.
    static std::string TextOf(const Platform::Runtime::ObjectPtr& value) {
        if (auto text = std::dynamic_pointer_cast<Platform::Runtime::Box<std::string>>(value)) return text->Value;
        // std::to_string always writes six decimals, so a boxed 2.5 reads (double)2.500000, while
        // the typed double overload writes the shortest form, 2.5. Expected texts depend on this
        // difference.
        if (auto number = std::dynamic_pointer_cast<Platform::Runtime::Box<double>>(value))
            return "(double)" + std::to_string(number->Value);
        if (auto number = std::dynamic_pointer_cast<Platform::Runtime::Box<float>>(value))
            return "(float)" + Platform::Text::ShortestText(number->Value);
        if (auto number = std::dynamic_pointer_cast<Platform::Runtime::Box<std::int32_t>>(value))
            return "(int)" + Platform::Text::FormatInteger(number->Value);
        return "?";
    }

    std::vector<std::string> events;
    // Null until a dictionary event arrives; the ad revenue call does not set it.
    const AnalyticsParameters* lastParameters = nullptr;

private:
    void Typed(std::string_view name, std::string_view parameterName, const std::string& value) {
        events.push_back(std::string(name) + " " + std::string(parameterName) + "=" + value);
    }
    // Keeps the dictionary's order and puts separators only between entries: "a" with text x and
    // "b" with integer 1 give {a=x, b=(int)1}, and an empty dictionary gives {}.
    static std::string Entries(const AnalyticsParameters& parameters) {
        std::string line = "{";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (i > 0) line += ", ";
            line += parameters[i].first + "=" + TextOf(parameters[i].second);
        }
        return line + "}";
    }
};

}  // namespace Halvex::Analytics::Testing
