#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/Object.h"

// Analytics service:
// - Analytics service (`halvex_services_analytics`, `Halvex::Analytics`;
//   kind "AnalyticsServiceReactiveAsset", `RegisterAnalyticsKinds`): the three
//   `LogEvent` forms of `IAnalyticsService` and `CompositeAnalyticsService`
//   (name check, then fan-out in order). Parameters are `AnalyticsParameters`, a
//   vector of (name, boxed value) pairs in entry order. Callers reuse one such
//   object, so back-ends read it during the call. The rest of the interface
//   (typed values, change events, enabling, ad revenue, rate-the-app) and the
//   back-ends come with the analytics subsystem.

namespace Halvex::Analytics {

// The named values of one event, in the order they were entered; values are
// boxed (Box<std::string>, Box<double>...). Callers may reuse one object for
// every event, so a back-end must use or copy the entries during the call.
using AnalyticsParameter = std::pair<std::string, Platform::Runtime::ObjectPtr>;
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Where every analytics event of the system goes. Nothing is queued or
// retried. Main thread only.
class IAnalyticsService : public virtual Platform::Runtime::Object {
public:
    ~IAnalyticsService() override = default;

    virtual void LogEvent(std::string_view name) = 0;
    // One parameter of each type the back-ends know.
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    // Reports the values of the stream as events of `name` with the int
    // `parameterName`, until the returned subscription is disposed.
    virtual Platform::Reactive::DisposablePtr LogChangeEvents(
        std::string_view name, std::string_view parameterName,
        Platform::Reactive::ObservablePtr<std::int32_t> observable) = 0;
    // Switches collection on for the player.
    virtual void SetEnabled(std::string_view userId) = 0;
    // `additionalParameters` may be null.
    virtual void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                                  double revenue, const AnalyticsParameters* additionalParameters) = 0;
    virtual void LogRateAppEvent(bool isSuccess) = 0;
};

}  // namespace Halvex::Analytics
