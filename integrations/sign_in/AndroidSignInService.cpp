/*
 * Trades a Play Games login for a Firebase sign-in. Start-up skips this for a user who is present
 * and not anonymous; otherwise it gets a server auth code, wraps it in a credential and signs in
 * with that. When this fails, an anonymous user carries on and a missing user is shown the sign-in
 * page. Play Games answers through callbacks, which a completion source turns into an awaitable
 * task.
 */
#include "integrations/sign_in/AndroidSignInService.h"

#include "platform/runtime/Exceptions.h"
#include "platform/sdk/auth/AuthProviders.h"
#include "platform/sdk/signin/PlayGamesPlatform.h"

namespace Halvex::SignIn {

using Platform::Sdk::SignIn::PlayGamesPlatform;
using Platform::Sdk::SignIn::SignInStatus;
using Platform::Tasks::Task;

Task<std::optional<Platform::Sdk::Auth::Credential>> AndroidSignInService::GetCredentialFromProvider() {
    const auto keepAlive = KeepAlive();
    PlayGamesPlatform& playGames = PlayGamesPlatform::Current();
    playGames.Activate();
    // The callbacks capture copies that share one outcome, so completing a copy resumes the wait
    // below.
    Platform::Tasks::TaskCompletionSource<std::string> serverAuthCode;
    playGames.Authenticate([&playGames, serverAuthCode](SignInStatus status) {
        if (status != SignInStatus::Success) {
            // An empty code stands for a failed login and becomes nullopt below. Without it the
            // coroutine would wait for ever.
            serverAuthCode.TrySetResult(std::string());
            return;
        }
        playGames.RequestServerSideAccess(/*forceRefreshToken=*/true, [serverAuthCode](const std::string& code) {
            serverAuthCode.TrySetResult(code);
        });
    });
    Task<std::string> codeArrived = serverAuthCode.Task();
    std::string code = co_await codeArrived;
    if (code.empty()) co_return std::nullopt;
    co_return Platform::Sdk::Auth::PlayGamesAuthProvider::GetCredential(std::move(code));
}

Task<SignInResult> AndroidSignInService::InternalSignInWithAuthProvider() {
    const auto keepAlive = KeepAlive();
    Task<std::optional<Platform::Sdk::Auth::Credential>> fromProvider = GetCredentialFromProvider();
    const std::optional<Platform::Sdk::Auth::Credential> credential = co_await fromProvider;
    if (!credential || !credential->IsValid()) co_return SignInResult::Error;

    const Platform::Sdk::Auth::AuthUserPtr user = Auth().CurrentUser();
    // Read before the sign-in, which may change the current user. Past the next check it is true
    // only for an anonymous user, so a first sign-in does not restart the start-up.
    const bool wasSignedIn = user != nullptr;
    if (user && !user->IsAnonymous()) {
        throw Platform::Runtime::InvalidOperationException("User is already signed in with a non anonymous account!");
    }
    Task<SignInResult> signIn = SignInToFirebaseWithCredentials(*credential);
    const SignInResult result = co_await signIn;
    // The Play Games account replaced the anonymous one: its data is another.
    if (result == SignInResult::Success && wasSignedIn) requestResetBootstrapping->OnNext();
    co_return result;
}

Task<SignInResult> AndroidSignInService::TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) {
    const auto keepAlive = KeepAlive();
    if (const auto user = auth.CurrentUser(); user && !user->IsAnonymous()) {
        OnSignInCompleted(SignInResult::Success);
        co_return SignInResult::Success;
    }
    Task<SignInResult> signIn = InternalSignInWithAuthProvider();
    const SignInResult result = co_await signIn;
    if (result != SignInResult::Success) {
        const Platform::Sdk::Auth::AuthUserPtr user = auth.CurrentUser();
        if (!user) {
            Task<void> page = ShowBootstrappingSignInPage();
            co_await page;
        } else if (user->IsAnonymous()) {
            // An anonymous session is enough to start the game, so the failed provider login is
            // reported as Success.
            OnSignInCompleted(SignInResult::Success);
        }
    }
    co_return SignInResult::Success;
}

}  // namespace Halvex::SignIn
