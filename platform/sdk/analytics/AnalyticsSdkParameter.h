#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Platform::Sdk::Analytics {

// One typed parameter of an analytics event: an integer, a floating value or
// a text.
struct AnalyticsSdkParameter {
    using Value = std::variant<std::int64_t, double, std::string>;

    AnalyticsSdkParameter(std::string name, std::int64_t value) : Name(std::move(name)), ParameterValue(value) {}
    AnalyticsSdkParameter(std::string name, double value) : Name(std::move(name)), ParameterValue(value) {}
    AnalyticsSdkParameter(std::string name, std::string value)
        : Name(std::move(name)), ParameterValue(std::move(value)) {}

    std::string Name;
    Value ParameterValue;

    friend bool operator==(const AnalyticsSdkParameter&, const AnalyticsSdkParameter&) = default;
};

}  // namespace Platform::Sdk::Analytics
