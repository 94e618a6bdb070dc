#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics::Testing {

// A back-end that writes each event as one line, reading the parameters
// during the call as every back-end must: "name", "name p=v", "name {a=x, b=1.5}".
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override {
        events.push_back(std::string(name) + " " + std::string(parameterName) + "=" + std::string(parameterValue));
    }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        std::string line = std::string(name) + " {";
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (i > 0) line += ", ";
            line += parameters[i].first + "=" + TextOf(parameters[i].second);
        }
        events.push_back(line + "}");
        lastParameters = &parameters;
    }

    static std::string TextOf(const Platform::Runtime::ObjectPtr& value) {
        if (auto text = std::dynamic_pointer_cast<Platform::Runtime::Box<std::string>>(value)) return text->Value;
        if (auto number = std::dynamic_pointer_cast<Platform::Runtime::Box<double>>(value))
            return "(double)" + std::to_string(number->Value);
        return "?";
    }

    std::vector<std::string> events;
    const AnalyticsParameters* lastParameters = nullptr;
};

}  // namespace Halvex::Analytics::Testing
