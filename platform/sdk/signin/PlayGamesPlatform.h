#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::SignIn {

enum class SignInStatus { Success, InternalError, Canceled };

const char* ToString(SignInStatus status);

// The local stand-in for the Play Games sign-in: authenticate the player,
// then ask for a server auth code that the authentication back end turns
// into a credential.
//
// What the player and the service do is scripted: the status of the next
// authentications (SetAuthenticateStatus, Success by default), the player
// (SetPlayerId) and whether server access is granted (SetServerAccessGranted;
// a refused request answers the empty code). Each code names its player: it
// is the JSON text {"sub":"<player id>","n":<request number>}, so every
// request gives a new code for the same account. Callbacks run
// `CallbackFrames` frames after the request at the update phase (1 by
// default, 0 inside the call), on the main thread.
//
// One per engine (Of / Current).
class PlayGamesPlatform {
public:
    static PlayGamesPlatform& Of(Engine::Engine& engine);
    static PlayGamesPlatform& Current();

    void Activate() { activated = true; }
    bool IsActivated() const { return activated; }

    void Authenticate(std::function<void(SignInStatus)> callback);
    // Only for an authenticated player; otherwise the code is empty.
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> callback);

    // --- Scripting, for tests and tools ---
    void SetAuthenticateStatus(SignInStatus status) { authenticateStatus = status; }
    void SetPlayerId(std::string id) { playerId = std::move(id); }
    const std::string& PlayerId() const { return playerId; }
    void SetServerAccessGranted(bool granted) { serverAccessGranted = granted; }
    int CallbackFrames() const { return callbackFrames; }
    void SetCallbackFrames(int frames) { callbackFrames = frames < 0 ? 0 : frames; }
    std::size_t AuthenticateCount() const { return authenticateCount; }
    std::size_t ServerAccessRequestCount() const { return serverAccessRequests; }
    bool LastRequestForcedRefresh() const { return lastForcedRefresh; }

private:
    void Deliver(std::function<void()> callback);

    bool activated = false;
    bool authenticated = false;
    SignInStatus authenticateStatus = SignInStatus::Success;
    std::string playerId = "player-1";
    bool serverAccessGranted = true;
    int callbackFrames = 1;
    std::size_t authenticateCount = 0;
    std::size_t serverAccessRequests = 0;
    bool lastForcedRefresh = false;
};

}  // namespace Platform::Sdk::SignIn
