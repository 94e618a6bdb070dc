/*
 * Supplies the answers to Apple sign-in requests from first-in, first-out scripted queues, with
 * fixed fallbacks once a queue is empty. Taking an answer consumes it but authorizes nobody;
 * Authorize does that separately, recording the account that a later unscripted quick login
 * returns.
 */
#include "platform/sdk/signin/AppleSignInDevice.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/serialization/JsonText.h"

namespace Platform::Sdk::SignIn {

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

AppleSignInDevice& AppleSignInDevice::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<AppleSignInDevice>();
}

AppleSignInDevice& AppleSignInDevice::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

void AppleSignInDevice::SetCredentialState(const std::string& appleUserId, CredentialState state) {
    states[appleUserId] = state;
}

CredentialState AppleSignInDevice::GetCredentialState(const std::string& appleUserId) const {
    // A lookup with find leaves the map unchanged, so asking about an unknown account does not add
    // it.
    const auto found = states.find(appleUserId);
    return found == states.end() ? CredentialState::NotFound : found->second;
}

AppleLoginOutcome AppleSignInDevice::TakeLogin(const std::string& nonce) {
    ++loginCount;
    lastLoginNonce = nonce;
    if (logins.empty()) return AppleLoginOutcome::Fail(static_cast<int>(AuthorizationErrorCode::Unknown));
    AppleLoginOutcome outcome = std::move(logins.front());
    logins.pop_front();
    return outcome;
}

// The nonce is not recorded here, so LastLoginNonce still reports the last full login.
AppleLoginOutcome AppleSignInDevice::TakeQuickLogin(const std::string&) {
    ++quickLoginCount;
    if (!quickLogins.empty()) {
        AppleLoginOutcome outcome = std::move(quickLogins.front());
        quickLogins.pop_front();
        return outcome;
    }
    // The state is checked again because it can change after authorization: if "a" was authorized
    // last and then set to Revoked, the quick login is cancelled, even if an earlier account is
    // still Authorized.
    if (!lastAuthorized.empty() && GetCredentialState(lastAuthorized) == CredentialState::Authorized) {
        return AppleLoginOutcome::Succeed(lastAuthorized);
    }
    return AppleLoginOutcome::Cancel();
}

std::optional<int> AppleSignInDevice::TakeCredentialStateError() {
    if (credentialStateErrors.empty()) return std::nullopt;
    const int code = credentialStateErrors.front();
    credentialStateErrors.pop_front();
    return code;
}

AppleIdCredential AppleSignInDevice::Authorize(const std::string& appleUserId, const std::string& nonce) {
    states[appleUserId] = CredentialState::Authorized;
    lastAuthorized = appleUserId;
    const std::string token = Serialization::Json{{"sub", appleUserId}, {"nonce", nonce}}.dump();
    // The counter is raised before use, so the first code ends in 1 and codes never repeat between
    // accounts on this device.
    const std::string code = "apple-authorization-code-" + std::to_string(++codes);
    return AppleIdCredential(appleUserId, Bytes(token), Bytes(code));
}

}  // namespace Platform::Sdk::SignIn
