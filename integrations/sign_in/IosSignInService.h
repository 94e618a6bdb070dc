#pragma once

#include <memory>
#include <string>

#include "integrations/sign_in/SignInService.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/sdk/signin/AppleAuthManager.h"

namespace Halvex::SignIn {

// Signs in with Sign in with Apple (the current engine's
// Platform::Sdk::SignIn::AppleSignInDevice). A returning anonymous player
// who has seen the sign-in page skips every Apple step; a stored Apple id
// whose credential is still authorized keeps its account; otherwise a quick
// login is tried, and failing that start-up waits on the sign-in page.
//
// Each full login sends Apple the SHA-256 of a fresh 32-character raw
// nonce; the raw nonce goes only to the authentication service, which
// checks it against the token.
class IosSignInService : public SignInService {
public:
    // The 64 characters of raw nonces, as they have always been (no "W").
    static constexpr const char* IosNonceCharSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr int IosNonceLength = 32;

    IosSignInService(std::string savedAppleUserId, std::string savedUserId,
                     std::shared_ptr<Preferences::PreferencesController> preferences);
    ~IosSignInService() override;

    // The signed-in Apple account's user id; empty when there is none.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> AppleUserId() const { return appleUserId; }

    // Stops driving the Apple manager; flows still waiting for an Apple
    // answer or for a sign-in end (canceled).
    void Dispose() override;

protected:
    void OnSignOutFromAuthProvider() override { appleUserId->SetValue(std::string()); }
    Platform::Tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    Platform::Tasks::Task<SignInResult> TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) override;

private:
    Platform::Tasks::Task<SignInResult> TrySignInWithExistingCredentials();
    // Whether the account is authorized; a Revoked, NotFound or Transferred
    // account (or a failed check) forgets the stored id.
    Platform::Tasks::Task<bool> CheckAppleCredentialStatus(std::string id);
    Platform::Tasks::Task<SignInResult> TryAppleQuickLogin();
    Platform::Tasks::Task<void> AuthenticateFirebaseWithAppleSignIn(
        std::shared_ptr<Platform::Sdk::SignIn::AppleIdCredential> credential, std::string rawNonce,
        Platform::Tasks::TaskCompletionSource<SignInResult> tcs);
    Platform::Tasks::Task<void> CompleteQuickLogin(std::shared_ptr<Platform::Sdk::SignIn::AppleIdCredential> credential,
                                                   Platform::Tasks::TaskCompletionSource<SignInResult> result);
    static std::string NewRawNonce();
    bool HasAppleUserId() const { return !appleUserId->CurrentValue().empty(); }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::string>> appleUserId;
    std::shared_ptr<Platform::Sdk::SignIn::AppleAuthManager> appleSignInManager;
    Platform::Reactive::DisposablePtr appleSignInManagerUpdateSubscription;
};

}  // namespace Halvex::SignIn
