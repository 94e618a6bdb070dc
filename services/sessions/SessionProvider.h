#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/time/ITimeProvider.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "services/sessions/ISessionProvider.h"
#include "services/sessions/SessionSceneHandle.h"

namespace Halvex::SessionManagement {

// Counts play sessions: the launch is one, and so is every return after a
// pause longer than the minimum time between sessions. Each new session adds
// one to the count, stamps its start (UTC, from the clock service) and tells
// whether it is the first of the day: whether the previous start, read in the
// device's local time, falls on an earlier local date than today's.
//
// The saved values come from the save file: a negative count (a damaged
// save) starts from 0, with a warning on the engine's log, and the count
// stops at the largest int rather than wrap.
class SessionProvider final : public ISessionProvider, public IInitializable, public Platform::Runtime::IDisposable {
public:
    SessionProvider(int startingSessionCount, Platform::Runtime::DateTimeOffset lastSessionStartTimestamp,
                    Platform::Runtime::TimeSpan minimumTimeBetweenSessions,
                    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider);
    ~SessionProvider() override;
    SessionProvider(const SessionProvider&) = delete;
    SessionProvider& operator=(const SessionProvider&) = delete;

    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> SessionCount() const override {
        return sessionCount;
    }
    // Until Initialize, the clock's local now at construction.
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<Platform::Runtime::DateTimeOffset>>
    SessionStartTimestamp() const override {
        return sessionStartTimestamp;
    }
    bool IsFirstSessionOfTheDay() const override { return isFirstSessionOfTheDay; }

    // Makes the "SessionSceneHandle" object (kept across scene loads) that
    // watches for pauses, then starts the launch's session.
    void Initialize() override;
    // Destroys the handle's object, if it is still there; no session starts
    // after that.
    void Dispose() override;

    void OnNewSessionStarted();

private:
    std::shared_ptr<Platform::Reactive::ReactiveProperty<int>> sessionCount;
    Platform::Runtime::TimeSpan minimumTimeBetweenSessions;
    std::shared_ptr<TimeProviders::ITimeProvider> timeProvider;
    Platform::Runtime::DateTimeOffset lastSessionStartTimestamp;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Runtime::DateTimeOffset>> sessionStartTimestamp;
    bool isFirstSessionOfTheDay = false;
    Platform::Engine::Handle<SessionSceneHandle> sceneHandle;
    Platform::Reactive::DisposablePtr sceneHandleSubscription;
};

}  // namespace Halvex::SessionManagement
