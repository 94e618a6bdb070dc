/*
 * Simulates Play Games sign-in with scripted results delivered through callbacks, either at once
 * or some frames later. Server codes depend on the authenticated flag, which changes when an
 * authentication is delivered, not when it is requested.
 */
#include "platform/sdk/signin/PlayGamesPlatform.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::SignIn {

namespace {

// The callback is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle once the caller returns.
Tasks::Task<void> RunAfterFrames(int frames, std::function<void()> callback) {
    Tasks::Task<void> later = Tasks::DelayFrame(frames);
    co_await later;
    callback();
}

}  // namespace

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

PlayGamesPlatform& PlayGamesPlatform::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<PlayGamesPlatform>();
}

PlayGamesPlatform& PlayGamesPlatform::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void PlayGamesPlatform::Authenticate(std::function<void(SignInStatus)> callback) {
    ++authenticateCount;
    // The status is fixed at request time, and without Activate it is InternalError whatever was
    // scripted.
    const SignInStatus status = activated ? authenticateStatus : SignInStatus::InternalError;
    Deliver([this, status, callback = std::move(callback)] {
        // A later failed authentication clears the flag again.
        authenticated = status == SignInStatus::Success;
        if (callback) callback(status);
    });
}

void PlayGamesPlatform::RequestServerSideAccess(bool forceRefreshToken,
                                                std::function<void(const std::string&)> callback) {
    ++serverAccessRequests;
    lastForcedRefresh = forceRefreshToken;
    std::string code;
    // Checked at request time: asking before a delayed authentication arrives yields an empty
    // code. Refused requests still use up a number, so one refusal followed by a grant gives "n"
    // 2.
    if (authenticated && serverAccessGranted) {
        code = Serialization::Json{{"sub", playerId}, {"n", serverAccessRequests}}.dump();
    }
    Deliver([code = std::move(code), callback = std::move(callback)] {
        if (callback) callback(code);
    });
}

void PlayGamesPlatform::Deliver(std::function<void()> callback) {
    if (callbackFrames == 0) {
        callback();
        return;
    }
    RunAfterFrames(callbackFrames, std::move(callback)).Forget();
}

}  // namespace Platform::Sdk::SignIn
