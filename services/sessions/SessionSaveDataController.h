#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/saving/SaveDataController.h"
#include "core/time/ITimeProvider.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/runtime/IDisposable.h"
#include "services/sessions/ISessionProvider.h"
#include "services/sessions/SessionSaveData.h"

namespace Halvex::SessionManagement {

// Keeps the session count and the start of the latest session (the clock's
// UTC now when the count changes) in a SessionSaveData record.
class SessionSaveDataController final : public Saving::SaveDataController<SessionSaveData>,
                                        public IInitializable,
                                        public Platform::Runtime::IDisposable {
public:
    SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                              std::shared_ptr<ISessionProvider> sessionProvider,
                              std::shared_ptr<TimeProviders::ITimeProvider> timeProvider);

    // Follows the count (its value now included), then reports itself
    // initialized: one change signal.
    void Initialize() override;
    void Dispose() override;

    using SaveDataController::SaveData;

private:
    Platform::Reactive::CompositeDisposable disposables;
    std::shared_ptr<ISessionProvider> sessionProvider;
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
};

}  // namespace Halvex::SessionManagement
