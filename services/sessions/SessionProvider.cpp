#include "services/sessions/SessionProvider.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::SessionManagement {

using Platform::Runtime::DateTimeOffset;

namespace {

int CheckedSavedCount(int count) {
    if (count >= 0) return count;
    if (Platform::Engine::Engine* engine = Platform::Engine::Engine::Current()) {
        engine->Log().Warning("The saved session count is " + std::to_string(count) + "; counting from 0");
    }
    return 0;
}

// The stamp as the device reads it now. The smallest stamps (the "never"
// of a new save) have no local reading west of UTC; they lie on an earlier
// day than any today, as the smallest value does.
DateTimeOffset LocalReadingOf(DateTimeOffset stamp) {
    try {
        return stamp.ToLocalTime();
    } catch (const Platform::Runtime::ArgumentOutOfRangeException&) {
        return DateTimeOffset::MinValue();
    }
}

}  // namespace

SessionProvider::SessionProvider(int startingSessionCount, DateTimeOffset lastSessionStartTimestamp,
                                 Platform::Runtime::TimeSpan minimumTimeBetweenSessions,
                                 std::shared_ptr<TimeProviders::ITimeProvider> timeProvider)
    : sessionCount(
          std::make_shared<Platform::Reactive::ReactiveProperty<int>>(CheckedSavedCount(startingSessionCount))),
      minimumTimeBetweenSessions(minimumTimeBetweenSessions),
      timeProvider(std::move(timeProvider)),
      lastSessionStartTimestamp(lastSessionStartTimestamp) {
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    sessionStartTimestamp =
        std::make_shared<Platform::Reactive::ReactiveProperty<DateTimeOffset>>(this->timeProvider->GetNow());
}

SessionProvider::~SessionProvider() {
    if (sceneHandleSubscription) sceneHandleSubscription->Dispose();
}

void SessionProvider::Initialize() {
    Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
    Platform::Engine::GameObject& object = engine.CreateGameObject("SessionSceneHandle");
    SessionSceneHandle& handle = object.AddComponent<SessionSceneHandle>();
    handle.SetUp(minimumTimeBetweenSessions, timeProvider);
    Platform::Engine::SceneSystem::Of(engine).DontDestroyOnLoad(object);
    sceneHandle = handle;
    sceneHandleSubscription = handle.OnNewSessionStarted().Add([this] { OnNewSessionStarted(); });
    OnNewSessionStarted();
}

void SessionProvider::Dispose() {
    if (sceneHandleSubscription) sceneHandleSubscription->Dispose();
    sceneHandleSubscription.reset();
    if (SessionSceneHandle* handle = sceneHandle.Get()) {
        Platform::Engine::Engine::RequireCurrent().Destroy(handle->GetGameObject());
    }
    sceneHandle.Reset();
}

void SessionProvider::OnNewSessionStarted() {
    const int count = sessionCount->Value();
    sessionCount->SetValue(count < std::numeric_limits<int>::max() ? count + 1 : count);
    // Stored in its UTC form even when it is the same instant as the value
    // held (the construction's local now on a clock that has not moved),
    // which a plain set would take for no change.
    const DateTimeOffset start = timeProvider->GetNowUTC();
    if (!sessionStartTimestamp->CurrentValue().EqualsExact(start)) sessionStartTimestamp->SetValueAndForceNotify(start);
    // Both dates local: the stamp is kept in UTC, and its own (UTC) date is
    // not the player's day.
    isFirstSessionOfTheDay = timeProvider->IsOtherDayInPast(LocalReadingOf(lastSessionStartTimestamp));
    lastSessionStartTimestamp = sessionStartTimestamp->Value();
}

}  // namespace Halvex::SessionManagement
