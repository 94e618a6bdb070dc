/*
 * Signs in to Firebase with an Apple account. A sign-in first tries what is stored, by checking
 * the Apple id's credential state and then a quick login, and only then opens the full Apple
 * login. The auth manager is pumped on engine updates and answers through callbacks, which
 * completion sources turn into tasks the coroutines await. Quick and full login meet in one
 * Firebase step that links the Apple account to the present user or signs in anew. Start-up waits
 * on signInTcs, which a sign-in started meanwhile completes.
 */
#include "integrations/sign_in/IosSignInService.h"

#include <utility>

#include "integrations/hashing/Encryption.h"
#include "integrations/hashing/RandomStringGenerator.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/auth/AuthExceptions.h"
#include "platform/sdk/auth/AuthProviders.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SignIn {

using Platform::Sdk::SignIn::AppleError;
using Platform::Sdk::SignIn::AppleIdCredential;
using Platform::Sdk::SignIn::CredentialState;
using Platform::Sdk::SignIn::ICredential;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

namespace {

constexpr int AppleCancelledCode = static_cast<int>(Platform::Sdk::SignIn::AuthorizationErrorCode::Canceled);

// Copies the bytes unchanged and checks no encoding; an empty vector gives an empty string.
std::string Utf8(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The failure itself, then its inner failures in order.
std::vector<std::exception_ptr> Flatten(std::exception_ptr error) {
    std::vector<std::exception_ptr> flattened;
    // The bound of 64 ends a chain that loops back on itself. An error that is not a runtime
    // Exception ends it too, as it has no inner failure to follow.
    while (error && flattened.size() < 64) {
        flattened.push_back(error);
        try {
            std::rethrow_exception(error);
        } catch (const Platform::Runtime::Exception& e) {
            error = e.InnerException();
        } catch (...) {
            error = nullptr;
        }
    }
    return flattened;
}

// The returned pointer refers into the exception object, which `holder` keeps alive after the
// catch block ends. The caller must keep `holder` for as long as it uses the pointer. On null,
// `holder` is left as it was.
const Platform::Sdk::Auth::AccountLinkException* AsAccountLinkFailure(const std::exception_ptr& error,
                                                                      std::exception_ptr& holder) {
    try {
        std::rethrow_exception(error);
    } catch (const Platform::Sdk::Auth::AccountLinkException& e) {
        holder = std::current_exception();
        return &e;
    } catch (...) {
        return nullptr;
    }
}

// Gives null both for a null credential and for one of another type, so callers need a single
// check.
std::shared_ptr<AppleIdCredential> AsAppleIdCredential(const std::shared_ptr<ICredential>& credential) {
    return std::dynamic_pointer_cast<AppleIdCredential>(credential);
}

}  // namespace

IosSignInService::IosSignInService(std::string savedAppleUserId, std::string savedUserId,
                                   std::shared_ptr<Preferences::PreferencesController> preferences)
    : SignInService(std::move(savedUserId), std::move(preferences)),
      appleUserId(std::make_shared<Platform::Reactive::ReactiveProperty<std::string>>(std::move(savedAppleUserId))),
      appleSignInManager(std::make_shared<Platform::Sdk::SignIn::AppleAuthManager>()) {
    // The lambda holds the manager and not the service, so the subscription does not keep the
    // service alive. An engine must be current when the service is constructed.
    appleSignInManagerUpdateSubscription = Platform::Engine::Engine::RequireCurrent().EveryUpdate().Subscribe(
        [manager = appleSignInManager](Platform::Runtime::Unit) { manager->Update(); });
}

IosSignInService::~IosSignInService() {
    // The manager's callbacks refer to this service.
    if (appleSignInManagerUpdateSubscription) appleSignInManagerUpdateSubscription->Dispose();
}

void IosSignInService::Dispose() {
    if (appleSignInManagerUpdateSubscription) appleSignInManagerUpdateSubscription->Dispose();
    // No Apple answer can arrive any more: the flows waiting for one, and a
    // start-up waiting for a sign-in, end here instead of holding this
    // service for ever.
    appleSignInManager->CancelPendingRequests();
    // Flows wait on copies that share this source's outcome, so cancelling it here ends them too.
    // TryAuthenticateOnBootstrap passes that cancellation on to its caller. A source that already
    // completed keeps its result.
    if (signInTcs) signInTcs->TrySetCanceled();
}

std::string IosSignInService::NewRawNonce() {
    return Cryptography::RandomStringGenerator::Generate(IosNonceLength, IosNonceCharSet);
}

Task<SignInResult> IosSignInService::TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) {
    const auto keepAlive = KeepAlive();
    // An anonymous player who has already seen the sign-in page is not asked again at each start.
    // The key is checked first, so the flag is read only when it was stored.
    if (const auto user = auth.CurrentUser(); user && user->IsAnonymous() &&
                                              preferencesController->HasKey(HasSeenSignInPageKey) &&
                                              preferencesController->GetBool(HasSeenSignInPageKey, false)->Value()) {
        co_return SignInResult::Success;
    }
    std::exception_ptr failure;
    try {
        // Without a stored Apple id the present cloud user cannot be matched to an Apple account,
        // so it is signed out first. The attempt below then returns None and the sign-in page
        // follows.
        if (!HasAppleUserId() && auth.CurrentUser()) {
            auth.SignOut();
            isSignedIn->SetValue(false);
        }
        Task<SignInResult> existing = TrySignInWithExistingCredentials();
        if (co_await existing == SignInResult::Success) {
            OnSignInCompleted(SignInResult::Success);
            co_return SignInResult::Success;
        }
        Task<void> page = LoadSignInPage();
        co_await page;
        signInTcs.emplace();
        // This waits for a sign-in started elsewhere: InternalSignInWithAuthProvider picks up this
        // source while it is not completed and sets its result.
        Task<SignInResult> signedIn = signInTcs->Task();
        co_return co_await signedIn;
    } catch (const Platform::Runtime::OperationCanceledException&) {
        // Cancellation, such as Dispose causes, is no login failure, so it reaches the caller
        // without a log line.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    LogException("TryAuthenticateWithAuthProvider: Failed to authenticate in with apple! " +
                     Platform::Runtime::MessageOf(failure),
                 failure);
    co_return SignInResult::Error;
}

Task<SignInResult> IosSignInService::InternalSignInWithAuthProvider() {
    const auto keepAlive = KeepAlive();
    // A source that already completed can report nothing more: an attempt
    // after it gets a fresh one, so it waits for its own outcome.
    if (!signInTcs || signInTcs->IsCompleted()) signInTcs.emplace();
    // A copy, because a later attempt may replace the member. The callbacks below still complete
    // the source that this attempt waits on.
    const TaskCompletionSource<SignInResult> tcs = *signInTcs;

    Task<SignInResult> existing = TrySignInWithExistingCredentials();
    const SignInResult result = co_await existing;
    // The remaining outcome is None, which moves on to the full login. A cancelled quick login
    // ends here, so the player does not get a second dialog right after dismissing the first.
    if (result == SignInResult::Success || result == SignInResult::Cancelled) {
        OnSignInCompleted(result);
        tcs.TrySetResult(result);
        co_return result;
    }

    const std::string rawNonce = NewRawNonce();
    Platform::Sdk::SignIn::AppleAuthLoginArgs args;
    args.Options = Platform::Sdk::SignIn::LoginOptions::IncludeEmail;
    // Apple receives only the hash, while the raw nonce goes to Firebase with the identity token.
    // Firebase hashes the raw value and compares it with the one in the token, so sending the raw
    // nonce here would make that comparison fail.
    args.Nonce = Cryptography::Encryption::GenerateSHA256Hash(rawNonce);
    appleSignInManager->LoginWithAppleId(
        args,
        [this, rawNonce, tcs](const std::shared_ptr<ICredential>& credential) {
            if (auto apple = AsAppleIdCredential(credential)) {
                appleUserId->SetValue(apple->User());
                // A callback cannot await, so the Firebase step runs on its own and reports
                // through `tcs`, which is awaited below.
                AuthenticateFirebaseWithAppleSignIn(std::move(apple), rawNonce, tcs).Forget();
                return;
            }
            LogException("InternalSignInWithAuthProvider: Failed to sign in with apple! AppleIdCredential is null");
            tcs.TrySetResult(SignInResult::Error);
        },
        [this, tcs](const AppleError& error) {
            LogException("InternalSignInWithAuthProvider: Failed to sign in with apple! " + error.ToString());
            tcs.TrySetResult(Platform::Sdk::SignIn::GetAuthorizationErrorCode(error) == AppleCancelledCode
                                 ? SignInResult::Cancelled
                                 : SignInResult::Error);
            OnSignInCompleted(SignInResult::Error);
        });
    Task<SignInResult> outcome = tcs.Task();
    co_return co_await outcome;
}

Task<SignInResult> IosSignInService::TrySignInWithExistingCredentials() {
    const auto keepAlive = KeepAlive();
    // None means that nothing stored could be used, and it tells the caller to go on with another
    // way of signing in.
    if (!HasAppleUserId()) co_return SignInResult::None;
    Task<bool> check = CheckAppleCredentialStatus(appleUserId->Value());
    const bool authorized = co_await check;
    // Apple's approval alone is not enough: Firebase must also hold a user who is not anonymous.
    // If either is missing, the quick login is tried, even when the check has just cleared the
    // stored id.
    if (const auto user = Auth().CurrentUser(); authorized && user && !user->IsAnonymous()) {
        co_return SignInResult::Success;
    }
    Task<SignInResult> quickLogin = TryAppleQuickLogin();
    const SignInResult result = co_await quickLogin;
    if (result == SignInResult::Success) {
        // Read again, because the quick login may have changed the user. Success still counts only
        // with a user who is not anonymous.
        const auto user = Auth().CurrentUser();
        co_return user && !user->IsAnonymous() ? SignInResult::Success : SignInResult::None;
    }
    // An Error becomes None, so a failed quick login does not stop the caller from offering the
    // full login. A cancel keeps its own result.
    co_return result == SignInResult::Cancelled ? SignInResult::Cancelled : SignInResult::None;
}

// Besides answering, this updates the stored Apple id: Authorized writes the id back, while
// another state or an error clears it. Both callbacks must complete `answer`, or the coroutine
// would stay suspended.
Task<bool> IosSignInService::CheckAppleCredentialStatus(std::string id) {
    const auto keepAlive = KeepAlive();
    TaskCompletionSource<bool> answer;
    appleSignInManager->GetCredentialState(
        id,
        [this, id, answer](CredentialState state) {
            if (state == CredentialState::Authorized) {
                appleUserId->SetValue(id);
                answer.TrySetResult(true);
                return;
            }
            // Revoked and NotFound end the account's authorization; a
            // transferred account has another id for this app now. None of
            // them can sign in with the stored id.
            appleUserId->SetValue(std::string());
            answer.TrySetResult(false);
        },
        [this, answer](const AppleError&) {
            appleUserId->SetValue(std::string());
            answer.TrySetResult(false);
        });
    Task<bool> authorized = answer.Task();
    co_return co_await authorized;
}

Task<SignInResult> IosSignInService::TryAppleQuickLogin() {
    const auto keepAlive = KeepAlive();
    TaskCompletionSource<SignInResult> result;
    appleSignInManager->QuickLogin(
        Platform::Sdk::SignIn::AppleAuthQuickLoginArgs{},
        [this, result](const std::shared_ptr<ICredential>& credential) {
            if (auto apple = AsAppleIdCredential(credential)) {
                CompleteQuickLogin(std::move(apple), result).Forget();
                return;
            }
            LogException("TryAppleQuickLogin: Failed to sign in with apple! AppleIdCredential is null");
            result.TrySetResult(SignInResult::Error);
        },
        [result](const AppleError& error) {
            // A cancel is the player's choice, so it is passed on without an exception in the log.
            if (Platform::Sdk::SignIn::GetAuthorizationErrorCode(error) == AppleCancelledCode) {
                result.TrySetResult(SignInResult::Cancelled);
                return;
            }
            LogException("TryAppleQuickLogin: Failed to sign in with apple! " + error.ToString());
            result.TrySetResult(SignInResult::Error);
        });
    Task<SignInResult> answered = result.Task();
    co_return co_await answered;
}

Task<void> IosSignInService::CompleteQuickLogin(std::shared_ptr<AppleIdCredential> credential,
                                                TaskCompletionSource<SignInResult> result) {
    const auto keepAlive = KeepAlive();
    const std::string rawNonce = NewRawNonce();
    appleUserId->SetValue(credential->User());
    // A source of its own lets this coroutine read the Firebase outcome before handing it on to
    // the quick login's `result`.
    TaskCompletionSource<SignInResult> authentication;
    Task<void> authenticate = AuthenticateFirebaseWithAppleSignIn(std::move(credential), rawNonce, authentication);
    co_await authenticate;
    // The Firebase step sets a result on each path that returns normally, so this second wait ends
    // at once.
    Task<SignInResult> authenticated = authentication.Task();
    result.TrySetResult(co_await authenticated);
}

Task<void> IosSignInService::AuthenticateFirebaseWithAppleSignIn(std::shared_ptr<AppleIdCredential> credential,
                                                                 std::string rawNonce,
                                                                 TaskCompletionSource<SignInResult> tcs) {
    const auto keepAlive = KeepAlive();
    const Platform::Sdk::Auth::Credential firebaseCredential = Platform::Sdk::Auth::OAuthProvider::GetCredential(
        FirebaseCredentialsAppleProviderId, Utf8(credential->IdentityToken()), std::move(rawNonce),
        Utf8(credential->AuthorizationCode()));

    Platform::Sdk::Auth::Authentication& auth = Auth();
    // Linking needs a present user. With none, the credential is used for a plain sign-in, whose
    // result is passed on as it is.
    if (!auth.CurrentUser()) {
        Task<SignInResult> signIn = SignInToFirebaseWithCredentials(firebaseCredential);
        tcs.TrySetResult(co_await signIn);
        co_return;
    }

    // C++ allows no co_await inside a catch block, and the recovery below needs one. The handlers
    // therefore only note the outcome, which is dealt with afterwards.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        // Linking adds the Apple account to the present user, who keeps the same cloud user id and
        // so the same cloud data.
        Task<Platform::Sdk::Auth::AuthUserPtr> link = auth.LinkWithCredentialAsync(firebaseCredential);
        co_await link;
    } catch (const Platform::Runtime::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }

    if (failure) {
        // The Apple account already belongs to another cloud user: sign that
        // user in with the credential the failure carries.
        for (const std::exception_ptr& inner : Flatten(failure)) {
            std::exception_ptr holder;
            const Platform::Sdk::Auth::AccountLinkException* linkFailure = AsAccountLinkFailure(inner, holder);
            // An error that is no link failure, or that carries no valid credential, is passed
            // over and the next inner one is tried.
            if (!linkFailure || !linkFailure->UpdatedCredential().IsValid()) continue;
            const Platform::Sdk::Auth::Credential updated = linkFailure->UpdatedCredential();
            Task<SignInResult> signIn = SignInToFirebaseWithCredentials(updated);
            if (co_await signIn == SignInResult::Success) {
                // The cloud user is now a different one from the user linking started with, so a
                // restart of the start-up is requested before the waiting flow gets its result.
                requestResetBootstrapping->OnNext();
                tcs.TrySetResult(SignInResult::Success);
                co_return;
            }
        }
    }

    // A failure also gets here when no carried credential led to a sign-in. The link failure is
    // then the one logged, not the outcome of the recovery attempts.
    if (cancelled) {
        tcs.TrySetResult(SignInResult::Cancelled);
    } else if (failure) {
        LogException("Failed to sign in to firebase with apple sign in! " + Platform::Runtime::MessageOf(failure),
                     failure);
        tcs.TrySetResult(SignInResult::Error);
    } else {
        OnSignInCompleted(SignInResult::Success);
        tcs.TrySetResult(SignInResult::Success);
    }
}

}  // namespace Halvex::SignIn
