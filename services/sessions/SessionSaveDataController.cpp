/*
 * Mirrors the provider's session count into the save record through two subscriptions to the same
 * count: one stores the number, the other the clock's time. Both write through OnSaveDataChanged.
 */
#include "services/sessions/SessionSaveDataController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Halvex::SessionManagement {

SessionSaveDataController::SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                                                     std::shared_ptr<ISessionProvider> sessionProvider,
                                                     std::shared_ptr<TimeProviders::ITimeProvider> timeProvider)
    : SaveDataController(std::move(saveData)),
      sessionProvider(std::move(sessionProvider)),
      timeProvider(std::move(timeProvider)) {
    // The parameters share the members' names and are already moved from, hence empty; without
    // `this->` this check would throw every time.
    if (!this->sessionProvider) throw Platform::Runtime::ArgumentNullException("sessionProvider");
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
}

void SessionSaveDataController::Initialize() {
    disposables.Add(sessionProvider->SessionCount()->Subscribe(
        [this](int count) { OnSaveDataChanged(count, [this](int value) { SaveData().SessionCount = value; }); }));
    disposables.Add(sessionProvider->SessionCount()->Subscribe([this](int) {
        OnSaveDataChanged(timeProvider->GetNowUTC(), [this](Platform::Runtime::DateTimeOffset now) {
            SaveData().LastSessionStartTimestamp = now;
        });
    }));
    // Comes after both subscriptions, so values delivered while subscribing arrive before the
    // controller counts as initialized.
    SetIsInitialized(true);
}

void SessionSaveDataController::Dispose() {
    SetIsInitialized(false);
    // The handlers capture a bare `this`, so they must not outlive the controller.
    disposables.Clear();
}

}  // namespace Halvex::SessionManagement
