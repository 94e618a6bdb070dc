/*
 * Answers sign-in and link requests from memory. A request is logged at once, then handed to
 * Respond together with a function that makes the change. Respond takes the scripted outcome,
 * waits the set number of frames and only then runs that function, so the current user and the
 * accounts are checked and changed at completion, not at the call. Sign-in and link share one
 * account map, which ties a provider and subject to a user id.
 */
#include "platform/sdk/auth/Authentication.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Auth {

Authentication& Authentication::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<Authentication>();
}

Authentication& Authentication::DefaultInstance() {
    return Of(Engine::Engine::RequireCurrent());
}

// Counts every call, even one made when nobody is signed in.
void Authentication::SignOut() {
    currentUser = nullptr;
    ++signOutCount;
}

Tasks::Task<AuthUserPtr> Authentication::SignInAnonymouslyAsync() {
    requests.push_back({AuthOperation::SignInAnonymously, {}});
    return Respond(AuthOperation::SignInAnonymously, [this] {
        // A user signed in with a credential is replaced too; only an anonymous one is kept, with
        // the same id.
        if (!currentUser || !currentUser->IsAnonymous()) {
            currentUser = std::make_shared<const AuthUser>(NewUserId(), true, std::string());
        }
        return currentUser;
    });
}

Tasks::Task<AuthUserPtr> Authentication::SignInWithCredentialAsync(Credential credential) {
    requests.push_back({AuthOperation::SignInWithCredential, credential.Provider()});
    lastCredential = credential;
    return Respond(AuthOperation::SignInWithCredential, [this, credential] {
        if (!credential.IsValid()) throw AuthException("The supplied auth credential is malformed or has expired.");
        // The slot is a reference into the map, so filling it on the next line registers the
        // account. A later sign-in with the same provider and subject then finds the same user id.
        std::string& owner = AccountSlot(credential.Provider(), SubjectOf(credential));
        if (owner.empty()) owner = NewUserId();
        currentUser = std::make_shared<const AuthUser>(owner, false, credential.Provider());
        return currentUser;
    });
}

Tasks::Task<AuthUserPtr> Authentication::LinkWithCredentialAsync(Credential credential) {
    requests.push_back({AuthOperation::LinkWithCredential, credential.Provider()});
    lastCredential = credential;
    return Respond(AuthOperation::LinkWithCredential, [this, credential] {
        // Checked when the answer arrives: a sign-out during the wait makes the link fail here.
        if (!currentUser) throw AuthException("There is no signed-in user to link the credential to.");
        if (!credential.IsValid()) throw AuthException("The supplied auth credential is malformed or has expired.");
        std::string& owner = AccountSlot(credential.Provider(), SubjectOf(credential));
        // An unowned account, or one the current user already owns, passes, so linking the same
        // credential twice succeeds.
        if (!owner.empty() && owner != currentUser->UserId()) {
            throw AccountLinkException("This credential is already associated with a different user account.",
                                       credential);
        }
        owner = currentUser->UserId();
        // Users are immutable, so the change makes a new object with the same id. Holders of the
        // earlier pointer still see the anonymous state.
        currentUser = std::make_shared<const AuthUser>(currentUser->UserId(), false, credential.Provider());
        return currentUser;
    });
}

void Authentication::ScriptNext(AuthOperation operation, AuthOutcome outcome) {
    scripted[operation].push_back(std::move(outcome));
}

void Authentication::RestoreSignedInUser(std::string userId, bool isAnonymous, std::string providerId) {
    currentUser = std::make_shared<const AuthUser>(std::move(userId), isAnonymous, std::move(providerId));
}

void Authentication::RegisterAccount(const std::string& providerId, const std::string& subject, std::string userId) {
    AccountSlot(providerId, subject) = std::move(userId);
}

std::string Authentication::AccountUser(const std::string& providerId, const std::string& subject) const {
    // Uses find rather than AccountSlot, which would add an empty entry for an unknown account.
    const auto found = accounts.find(providerId + '\n' + subject);
    return found == accounts.end() ? std::string() : found->second;
}

std::size_t Authentication::RequestCount(AuthOperation operation) const {
    return static_cast<std::size_t>(std::count_if(
        requests.begin(), requests.end(), [operation](const AuthRequest& r) { return r.Operation == operation; }));
}

std::string Authentication::SubjectOf(const Credential& credential) {
    const std::string& token = credential.Token();
    // Only a token that starts with a brace is parsed: {"sub":"42"} gives 42, while abc is
    // returned unchanged. An object without a text "sub" also falls back to the whole token.
    if (token.empty() || token.front() != '{') return token;
    try {
        const Serialization::Json parsed = Serialization::ParseJson(token);
        const auto subject = parsed.find("sub");
        if (subject != parsed.end() && subject->is_string()) return subject->get<std::string>();
    } catch (const Runtime::FormatException&) {
        // Not JSON after all: the token itself names the account.
    }
    return token;
}

AuthOutcome Authentication::TakeOutcome(AuthOperation operation) {
    std::deque<AuthOutcome>& queue = scripted[operation];
    if (queue.empty()) return AuthOutcome::Succeed();
    AuthOutcome outcome = std::move(queue.front());
    queue.pop_front();
    return outcome;
}

// The function is taken by value so that the coroutine keeps it, and the credential it captured,
// through the wait.
Tasks::Task<AuthUserPtr> Authentication::Respond(AuthOperation operation, std::function<AuthUserPtr()> apply) {
    // Taken before the wait, so scripted outcomes go to requests in the order they were made.
    const AuthOutcome outcome = TakeOutcome(operation);
    if (completionFrames > 0) {
        Tasks::Task<void> answer = Tasks::DelayFrame(completionFrames);
        co_await answer;
    }
    if (outcome.kind == AuthOutcome::Kind::Cancel)
        throw Runtime::OperationCanceledException("The request was cancelled");
    if (outcome.kind == AuthOutcome::Kind::Fail) {
        // A scripted failure without an error falls through to the general AuthException.
        if (outcome.error) std::rethrow_exception(outcome.error);
        throw AuthException("The request failed");
    }
    co_return apply();
}

std::string Authentication::NewUserId() {
    return "user-" + std::to_string(++userCount);
}

// Creates the entry when it is missing; an empty user id means nobody owns the account yet. The
// line break keeps the two parts apart, so "a" with "bc" and "ab" with "c" get different keys.
std::string& Authentication::AccountSlot(const std::string& providerId, const std::string& subject) {
    return accounts[providerId + '\n' + subject];
}

}  // namespace Platform::Sdk::Auth
