#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

// Checks every event and parameter name, then hands the event, unchanged, to
// each back-end in order. A refused name reaches no back-end; a back-end that
// throws stops the call there.
class CompositeAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::array<char, 6> illegalEventNameCharacters{' ', '$', '/', '[', ']', '-'};

    explicit CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    // ArgumentException "Event name or parameter '<name>' contains illegal
    // characters. ..." when the name holds one of illegalEventNameCharacters.
    static void AssertIsNameValid(std::string_view name);

private:
    std::vector<std::shared_ptr<IAnalyticsService>> services;
};

}  // namespace Halvex::Analytics
