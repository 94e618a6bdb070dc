#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/IAnalyticsService.h"

namespace Halvex::Analytics {

// The buffering back-end: keeps every event, in order, until Flush replays
// them into another service. A dictionary event keeps a copy of the entries
// as they were at the call (callers reuse their dictionary once the call
// returns). Ad revenue, rate-the-app and enabling are not for it.
class FlushAnalyticsService final : public IAnalyticsService {
public:
    using OutstandingEvent = std::pair<std::string, AnalyticsParameters>;

    void LogEvent(std::string_view name) override;
    // One entry, boxed with its own type.
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    // Every value, the first included, as a typed int event.
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    // NotImplementedException.
    void SetEnabled(std::string_view userId) override;
    // InvalidOperationException "This method should not be called on
    // FlushAnalyticsService".
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsParameters* additionalParameters) override;
    // NotImplementedException.
    void LogRateAppEvent(bool isSuccess) override;

    // Replays every buffered event in order as a dictionary event, then
    // empties the buffer. A replay that throws leaves the whole buffer.
    void Flush(IAnalyticsService& analyticsService);

    const std::vector<OutstandingEvent>& OutstandingEvents() const { return outstandingEvents; }

private:
    std::vector<OutstandingEvent> outstandingEvents;
};

}  // namespace Halvex::Analytics
