/*
 * Holds analytics events in memory so that they can be replayed later into another service. The
 * LogEvent overloads reduce their input to one shape, a name with a dictionary: a single value
 * becomes a one-entry dictionary and a bare name an empty one. Change subscriptions feed the same
 * buffer through LogEvent. Flush walks the buffer in order and removes what it replayed.
 */
#include "services/analytics/FlushAnalyticsService.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Exceptions.h"

namespace Halvex::Analytics {

namespace {

// The box keeps the type T, which a back-end may read on replay: an std::int32_t 7 is stored as
// Box<std::int32_t>, not as text.
template <class T>
AnalyticsParameters OneEntry(std::string_view parameterName, T value) {
    return {{std::string(parameterName), std::make_shared<Platform::Runtime::Box<T>>(std::move(value))}};
}

}  // namespace

void FlushAnalyticsService::LogEvent(std::string_view name) {
    outstandingEvents.emplace_back(std::string(name), AnalyticsParameters());
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::int32_t parameterValue) {
    outstandingEvents.emplace_back(std::string(name), OneEntry(parameterName, parameterValue));
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::int64_t parameterValue) {
    outstandingEvents.emplace_back(std::string(name), OneEntry(parameterName, parameterValue));
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    outstandingEvents.emplace_back(std::string(name), OneEntry(parameterName, parameterValue));
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::string_view parameterValue) {
    // Copied into a std::string before boxing, since a boxed view could dangle by the time of
    // Flush.
    outstandingEvents.emplace_back(std::string(name), OneEntry(parameterName, std::string(parameterValue)));
}

void FlushAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    outstandingEvents.emplace_back(std::string(name), parameters);
}

Platform::Reactive::DisposablePtr FlushAnalyticsService::LogChangeEvents(
    std::string_view name, std::string_view parameterName, Platform::Reactive::ObservablePtr<std::int32_t> observable) {
    if (!observable) throw Platform::Runtime::ArgumentNullException("observable");
    // Captures this because values go into the service's own buffer, so the subscription must be
    // disposed before the service is destroyed.
    return observable->Subscribe([this, eventName = std::string(name), parameter = std::string(parameterName)](
                                     std::int32_t value) { LogEvent(eventName, parameter, value); });
}

void FlushAnalyticsService::SetEnabled(std::string_view) {
    throw Platform::Runtime::NotImplementedException("The buffering back-end has no collection switch");
}

void FlushAnalyticsService::LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                                             const AnalyticsParameters*) {
    throw Platform::Runtime::InvalidOperationException("This method should not be called on FlushAnalyticsService");
}

void FlushAnalyticsService::LogRateAppEvent(bool) {
    throw Platform::Runtime::NotImplementedException("The buffering back-end does not take rate-the-app events");
}

void FlushAnalyticsService::Flush(IAnalyticsService& analyticsService) {
    // By index over the events there were: a target that feeds back into this
    // buffer appends behind them, and those stay for the next flush.
    const std::size_t count = outstandingEvents.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, not a reference: an event appended during the replay can reallocate the vector
        // and would leave a reference dangling.
        const OutstandingEvent event = outstandingEvents[index];
        analyticsService.LogEvent(event.first, event.second);
    }
    // Removes just the replayed front. With 3 events buffered and 1 added during the replay, count
    // is 3 and the added one remains. A throw above skips this line, so the next Flush starts
    // again from the first event.
    outstandingEvents.erase(outstandingEvents.begin(), outstandingEvents.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Halvex::Analytics
