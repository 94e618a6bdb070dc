#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// retried.
class IAnalyticsService : public virtual Platform::Runtime::Object {
public:
    ~IAnalyticsService() override = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Halvex::Analytics
