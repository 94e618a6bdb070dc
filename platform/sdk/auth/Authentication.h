#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/auth/AuthExceptions.h"
#include "platform/sdk/auth/AuthUser.h"
#include "platform/sdk/auth/Credential.h"
#include "platform/tasks/Task.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Auth {

enum class AuthOperation { SignInAnonymously, SignInWithCredential, LinkWithCredential };

// What the back end does with the next request of one operation.
struct AuthOutcome {
    enum class Kind { Succeed, Cancel, Fail };

    static AuthOutcome Succeed() { return {}; }
    static AuthOutcome Cancel() { return {Kind::Cancel, nullptr}; }
    // The request's task fails with the error.
    static AuthOutcome Fail(std::exception_ptr error) { return {Kind::Fail, std::move(error)}; }

    Kind kind = Kind::Succeed;
    std::exception_ptr error;
};

// One request as the back end saw it (the credential's secrets are left out).
struct AuthRequest {
    AuthOperation Operation;
    std::string ProviderId;
};

// The local stand-in for the cloud authentication service: the signed-in
// user, sign-out, anonymous sign-in, sign-in with a credential and linking a
// credential to the current user.
//
// Accounts are kept in memory. A credential names its account by its
// provider and subject: the "sub" member when the token is a JSON object (as
// the sign-in stand-ins write their tokens), else the token itself. Signing
// in with a credential of an unknown account makes a new user; linking a
// credential whose account belongs to another user fails with an
// AccountLinkException that carries an updated credential for that user.
//
// Requests complete `CompletionFrames` frames later at the update phase (1
// by default: the answer comes back on the main thread, in a later frame);
// 0 completes them inside the call. A cancelled request ends its task as
// canceled. Tests script the next outcome of each operation (ScriptNext);
// unscripted requests succeed.
//
// One per engine (Of / DefaultInstance), so each test starts signed out.
class Authentication {
public:
    static Authentication& Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static Authentication& DefaultInstance();

    // Null when nobody is signed in.
    AuthUserPtr CurrentUser() const { return currentUser; }
    void SignOut();

    // An anonymous user already signed in is returned as it is; otherwise a
    // new anonymous user replaces whoever was signed in.
    Tasks::Task<AuthUserPtr> SignInAnonymouslyAsync();
    // Signs in the credential's account (made on first use). An invalid
    // credential fails with AuthException.
    Tasks::Task<AuthUserPtr> SignInWithCredentialAsync(Credential credential);
    // Adds the credential's account to the current user, who stops being
    // anonymous. Fails with AuthException when nobody is signed in or the
    // credential is invalid, and with AccountLinkException when the account
    // belongs to another user.
    Tasks::Task<AuthUserPtr> LinkWithCredentialAsync(Credential credential);

    // --- Scripting, for tests and tools ---
    // Queues what the next request of the operation does.
    void ScriptNext(AuthOperation operation, AuthOutcome outcome);
    int CompletionFrames() const { return completionFrames; }
    // 0 or more.
    void SetCompletionFrames(int frames) { completionFrames = frames < 0 ? 0 : frames; }
    // A user remembered from an earlier run.
    void RestoreSignedInUser(std::string userId, bool isAnonymous, std::string providerId = {});
    // An account that already exists on the back end.
    void RegisterAccount(const std::string& providerId, const std::string& subject, std::string userId);
    // The user id of an account, empty when it is unknown.
    std::string AccountUser(const std::string& providerId, const std::string& subject) const;
    // Every request in order.
    const std::vector<AuthRequest>& Requests() const { return requests; }
    std::size_t RequestCount(AuthOperation operation) const;
    // The credential of the last sign-in or link request, for checks of what
    // reached the back end.
    const Credential& LastCredential() const { return lastCredential; }
    std::size_t SignOutCount() const { return signOutCount; }

    // The account a credential names (see above).
    static std::string SubjectOf(const Credential& credential);

private:
    AuthOutcome TakeOutcome(AuthOperation operation);
    Tasks::Task<AuthUserPtr> Respond(AuthOperation operation, std::function<AuthUserPtr()> apply);
    std::string NewUserId();
    std::string& AccountSlot(const std::string& providerId, const std::string& subject);

    AuthUserPtr currentUser;
    std::map<std::string, std::string> accounts;
    std::map<AuthOperation, std::deque<AuthOutcome>> scripted;
    std::vector<AuthRequest> requests;
    Credential lastCredential;
    int completionFrames = 1;
    int userCount = 0;
    std::size_t signOutCount = 0;
};

}  // namespace Platform::Sdk::Auth
