#pragma once

#include <functional>
#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "services/sessions/ISessionProvider.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::SessionManagement {

// True once `timeInSeconds` have passed since the current session started.
// While enabled it follows the session start: a start that is already far
// enough back re-evaluates at once; a newer one makes the condition false at
// once and checks once per frame, at update, until the time has passed.
class IsTimeSinceSessionStart final : public ScriptableConditions::ScriptableCondition {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<ISessionProvider>> sessionProvider;
    int timeInSeconds = 0;

    // The system clock's UTC now; replaceable for tools and tests.
    std::function<Platform::Runtime::DateTimeOffset()> utcNow = [] {
        return Platform::Runtime::DateTimeOffset::UtcNow();
    };

    ~IsTimeSinceSessionStart() override;

    void Read(Platform::Assets::FieldReader& reader);

protected:
    // The session start plus `timeInSeconds` lies before now.
    bool GetIsFulfilled() const override;
    void OnEnable() override;
    // Ends the subscription and any pending wait.
    void OnDisable() override;

private:
    void OnSessionStartTimestampChanged();
    void CancelWait();
    Platform::Tasks::Task<void> WaitUntilFulfilled(Platform::Tasks::CancellationToken token);

    Platform::Reactive::DisposablePtr subscription;
    // The pending wait; last, so it ends before the rest goes.
    Platform::Tasks::TaskScope wait;
};

}  // namespace Halvex::SessionManagement
