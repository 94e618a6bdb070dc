#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/signin/AppleCredentials.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::SignIn {

// What the next Apple login or quick login answers.
struct AppleLoginOutcome {
    enum class Kind { Success, Error, Password };

    // The player signs in with this Apple account.
    static AppleLoginOutcome Succeed(std::string appleUserId) { return {Kind::Success, std::move(appleUserId), 0}; }
    // The player closes the dialog (code 1001).
    static AppleLoginOutcome Cancel() { return {Kind::Error, {}, static_cast<int>(AuthorizationErrorCode::Canceled)}; }
    static AppleLoginOutcome Fail(int code = static_cast<int>(AuthorizationErrorCode::Failed)) {
        return {Kind::Error, {}, code};
    }
    // The system offers a saved password instead of an Apple account.
    static AppleLoginOutcome Password(std::string user) { return {Kind::Password, std::move(user), 0}; }

    Kind kind = Kind::Error;
    std::string user;
    int errorCode = 0;
};

// The device side of the Sign in with Apple stand-in: the Apple accounts
// the device knows, the authorization state of each and what the next
// dialogs answer. AppleAuthManager objects ask it.
//
// Unscripted, a login fails with code 1000 (the desktop has no Apple
// account), a quick login signs in the account that was authorized last
// when it is still authorized and is otherwise cancelled (1001), and an
// account nobody authorized is NotFound. A successful login or quick login
// authorizes its account. An identity token is the JSON text
// {"sub":"<Apple user id>","nonce":"<the request's nonce>"}.
//
// One per engine (Of / Current).
class AppleSignInDevice {
public:
    static AppleSignInDevice& Of(Engine::Engine& engine);
    static AppleSignInDevice& Current();

    void ScriptLogin(AppleLoginOutcome outcome) { logins.push_back(std::move(outcome)); }
    void ScriptQuickLogin(AppleLoginOutcome outcome) { quickLogins.push_back(std::move(outcome)); }
    void SetCredentialState(const std::string& appleUserId, CredentialState state);
    CredentialState GetCredentialState(const std::string& appleUserId) const;
    // The next credential-state request fails with the code.
    void ScriptCredentialStateError(int code) { credentialStateErrors.push_back(code); }

    std::size_t LoginCount() const { return loginCount; }
    std::size_t QuickLoginCount() const { return quickLoginCount; }
    std::size_t CredentialStateRequestCount() const { return credentialStateRequests; }
    // The nonce the last login request carried (what Apple signs into the
    // token: the digest of the raw nonce, never the raw nonce itself).
    const std::string& LastLoginNonce() const { return lastLoginNonce; }

    // --- For AppleAuthManager ---
    AppleLoginOutcome TakeLogin(const std::string& nonce);
    AppleLoginOutcome TakeQuickLogin(const std::string& nonce);
    std::optional<int> TakeCredentialStateError();
    void CountCredentialStateRequest() { ++credentialStateRequests; }
    // The credential of a successful answer; authorizes the account.
    AppleIdCredential Authorize(const std::string& appleUserId, const std::string& nonce);

private:
    std::deque<AppleLoginOutcome> logins;
    std::deque<AppleLoginOutcome> quickLogins;
    std::deque<int> credentialStateErrors;
    std::map<std::string, CredentialState> states;
    std::string lastAuthorized;
    std::string lastLoginNonce;
    std::size_t loginCount = 0;
    std::size_t quickLoginCount = 0;
    std::size_t credentialStateRequests = 0;
    std::size_t codes = 0;
};

}  // namespace Platform::Sdk::SignIn
