#include "services/analytics/CompositeAnalyticsService.h"

#include <string>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Analytics {

CompositeAnalyticsService::CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services)
    : services(std::move(services)) {
    for (const auto& service : this->services)
        if (!service) throw Platform::Runtime::ArgumentNullException("An analytics back-end is null");
}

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

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         std::string_view parameterValue) {
    AssertIsNameValid(name);
    AssertIsNameValid(parameterName);
    for (const auto& service : services) service->LogEvent(name, parameterName, parameterValue);
}

void CompositeAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    AssertIsNameValid(name);
    for (const auto& [key, value] : parameters) AssertIsNameValid(key);
    for (const auto& service : services) service->LogEvent(name, parameters);
}

}  // namespace Halvex::Analytics
