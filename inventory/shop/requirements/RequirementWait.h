#pragma once

#include <memory>
#include <optional>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Halvex::Shop {

// The one pending wait of a daily or timed requirement: after a length of
// scaled game time (counted at each frame's update) it sets the flag true.
// Starting a wait cancels the pending one; a canceled wait ends without
// touching the flag. The wait holds the flag, not its requirement, so a
// requirement may go while its wait is pending.
class RequirementWait {
public:
    RequirementWait() = default;
    RequirementWait(const RequirementWait&) = delete;
    RequirementWait& operator=(const RequirementWait&) = delete;
    ~RequirementWait() { Dispose(); }

    void Start(Platform::Runtime::TimeSpan length, std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> flag);
    // Cancels the pending wait, if any.
    void Cancel();
    // Cancels and releases the source of the last wait started, if any.
    void Dispose();

    bool WasStarted() const { return cancellationTokenSource.has_value(); }

private:
    std::optional<Platform::Tasks::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace Halvex::Shop
