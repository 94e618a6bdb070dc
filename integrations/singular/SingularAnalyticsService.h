#pragma once

#include <memory>
#include <set>
#include <string>

#include "integrations/singular/SingularController.h"
#include "services/analytics/IAnalyticsService.h"

namespace Halvex::SDKs::Singular {

// An analytics back-end over the attribution SDK's events: every event goes
// out as a generic event with its parameters as attributes (each value in
// its own type), enabling sends the login event, and ad revenue goes out as
// a revenue record. Change events send every value after the first one seen
// under the event's name and parameter, a record that every subscription of
// the service shares.
class SingularAnalyticsService final : public Analytics::IAnalyticsService {
public:
    explicit SingularAnalyticsService(std::shared_ptr<SingularController> singularController);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const Analytics::AnalyticsParameters& parameters) override;
    Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) override;
    void SetEnabled(std::string_view userId) override;
    // InvalidOperationException with additional parameters: the SDK's
    // revenue record has no place for them.
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const Analytics::AnalyticsParameters* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

private:
    struct State {
        std::set<std::string, std::less<>> changeListenerInitializations;
        std::shared_ptr<SingularController> singularController;
    };
    // Shared with the change subscriptions, which may outlive the service.
    std::shared_ptr<State> state;
};

}  // namespace Halvex::SDKs::Singular
