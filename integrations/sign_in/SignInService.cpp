/*
 * Keeps the sign-in state in step with the authentication service's current user, whichever flow
 * changed it. Automatic, anonymous and provider sign-ins await their own step and then hand the
 * result to OnSignInCompleted, which rereads the current user and updates the ids, flags and
 * stored preference. ShowBootstrappingSignInPage learns of a success by polling isSignedIn.
 * isSigningIn guards only the automatic sign-in, though OnSignInCompleted clears it whichever flow
 * calls. Flows that use members after a suspension hold KeepAlive's reference until they end.
 */
#include "integrations/sign_in/SignInService.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SignIn {

using Platform::Tasks::Task;

namespace {

// Still awaits the sign-in, so its failure reaches whoever awaits the returned task; only the
// result value is lost.
Task<void> DropResult(Task<SignInResult> signIn) {
    co_await signIn;
}

}  // namespace

const char* ISignInService::ToString(SignInResult result) {
    switch (result) {
        case SignInResult::None:
            return "None";
        case SignInResult::Success:
            return "Success";
        case SignInResult::Cancelled:
            return "Cancelled";
        case SignInResult::Error:
            return "Error";
    }
    return "Unknown";
}

// Members are initialised in the order the header declares them, so userId copies savedUserId
// before firebaseUserId moves from it. Declaring firebaseUserId first would leave userId copying a
// moved-from string.
SignInService::SignInService(std::string savedUserId,
                             std::shared_ptr<Preferences::PreferencesController> preferencesController)
    : userId(savedUserId),
      isSignedIn(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      isSignedInAnonymous(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      requestResetBootstrapping(std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>()),
      firebaseUserId(std::make_shared<Platform::Reactive::ReactiveProperty<std::string>>(std::move(savedUserId))),
      preferencesController(std::move(preferencesController)) {
    // The this-> matters: the parameter of the same name has been moved from by now and would test
    // as null.
    if (!this->preferencesController) throw Platform::Runtime::ArgumentNullException("preferencesController");
}

Platform::Sdk::Auth::Authentication& SignInService::Auth() {
    return Platform::Sdk::Auth::Authentication::DefaultInstance();
}

void SignInService::LogException(const std::string& message, std::exception_ptr error) {
    Platform::Engine::Engine::RequireCurrent().Log().Exception(
        std::make_exception_ptr(Platform::Runtime::Exception(message, std::move(error))));
}

void SignInService::LogInfo(const std::string& message) {
    Platform::Engine::Engine::RequireCurrent().Log().Info(message);
}

void SignInService::Initialize() {
    const Platform::Sdk::Auth::AuthUserPtr user = Auth().CurrentUser();
    isSignedIn->SetValue(user != nullptr);
    if (user) isSignedInAnonymous->SetValue(user->IsAnonymous());
    // Testing isSigningIn here avoids the exception that TryAutomaticSignIn throws while one is
    // running.
    if (!user && !isSigningIn) TryAutomaticSignIn().Forget();
}

Task<SignInResult> SignInService::TryAutomaticSignIn() {
    const auto keepAlive = KeepAlive();
    if (isSigningIn) throw Platform::Runtime::InvalidOperationException("Already signing in");
    // Set before the first suspension, so a second call made while this one waits is refused.
    // OnSignInCompleted clears it when a result arrives, the catch below when the step throws.
    isSigningIn = true;
    LogInfo("TrySignIn: Start sign in process");
    SignInResult result = SignInResult::None;
    try {
        Task<SignInResult> bootstrap = TryAuthenticateOnBootstrap(Auth());
        result = co_await bootstrap;
    } catch (...) {
        // A failed start-up sign-in must not leave every later one refused.
        isSigningIn = false;
        throw;
    }
    LogInfo(std::string("TrySignIn: auth process finished ") + ToString(result));
    OnSignInCompleted(result);
    co_return result;
}

Task<SignInResult> SignInService::SignInAnonymous() {
    const auto keepAlive = KeepAlive();
    Platform::Sdk::Auth::Authentication& auth = Auth();
    // Only a platform account is signed out. An anonymous user is left in place, so the next check
    // finds it and no new anonymous account is created.
    if (const auto user = auth.CurrentUser(); user && !user->IsAnonymous()) auth.SignOut();
    if (!auth.CurrentUser()) {
        Task<Platform::Sdk::Auth::AuthUserPtr> anonymous = auth.SignInAnonymouslyAsync();
        co_await anonymous;
    }
    OnSignInCompleted(SignInResult::Success);
    co_return SignInResult::Success;
}

Task<SignInResult> SignInService::SignInWithAuthProvider() {
    const auto keepAlive = KeepAlive();
    Task<SignInResult> signIn = InternalSignInWithAuthProvider();
    const SignInResult result = co_await signIn;
    OnSignInCompleted(result);
    co_return result;
}

// An ordinary function, not a coroutine, which is why both exceptions leave the call itself. A
// co_await in this body would move them into the returned task.
Task<void> SignInService::SignOutFromAuthProvider() {
    isSigningIn = false;
    Platform::Sdk::Auth::Authentication& auth = Auth();
    const Platform::Sdk::Auth::AuthUserPtr user = auth.CurrentUser();
    if (!user) throw Platform::Runtime::InvalidOperationException("Cannot sign out, with no user is signed in!");
    if (user->IsAnonymous())
        throw Platform::Runtime::InvalidOperationException("Cannot sign out, if user is anonymous!");
    auth.SignOut();
    OnSignOutFromAuthProvider();
    return DropResult(SignInAnonymous());
}

Task<SignInResult> SignInService::SignInToFirebaseWithCredentials(Platform::Sdk::Auth::Credential credential) {
    const auto keepAlive = KeepAlive();
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        Task<Platform::Sdk::Auth::AuthUserPtr> signIn = Auth().SignInWithCredentialAsync(credential);
        co_await signIn;
    } catch (const Platform::Runtime::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Neither early return calls OnSignInCompleted, so the flags stay as they were until a caller
    // such as SignInWithAuthProvider passes the result on.
    if (cancelled) co_return SignInResult::Cancelled;
    if (failure) {
        LogException("Failed to sign in to firebase with " + credential.Provider() + "! " +
                         Platform::Runtime::MessageOf(failure),
                     failure);
        co_return SignInResult::Error;
    }
    OnSignInCompleted(SignInResult::Success);
    co_return SignInResult::Success;
}

// Can run twice for one sign-in: once from SignInToFirebaseWithCredentials and again from the flow
// that awaited it. Repeating it is harmless because it sets the same values and TrySetResult
// ignores an already completed source.
void SignInService::OnSignInCompleted(SignInResult result) {
    const Platform::Sdk::Auth::AuthUserPtr user = Auth().CurrentUser();
    if (result == SignInResult::Success && user) {
        userId = user->UserId();
        firebaseUserId->SetValue(user->UserId());
        LogInfo("Signed in with user id: " + userId);
        if (signInTcs) signInTcs->TrySetResult(SignInResult::Success);
        isSignedInAnonymous->SetValue(user->IsAnonymous());
        preferencesController->SetBool(HasSeenSignInPageKey, true);
        // Raised after the ids and the anonymous flag, so code woken by isSignedIn reads values
        // that belong to the new user.
        isSignedIn->SetValue(true);
        isSigningIn = false;
        return;
    }
    // Not a success, or a success with nobody signed in after all: the
    // flags follow the authentication service.
    isSigningIn = false;
    // For example, a Cancelled result with an anonymous user still signed in leaves both flags
    // true, and HasSeenSignInPage is not written.
    isSignedIn->SetValue(user != nullptr);
    if (user) {
        isSignedInAnonymous->SetValue(user->IsAnonymous());
        userId = user->UserId();
        firebaseUserId->SetValue(user->UserId());
    }
}

Task<void> SignInService::LoadSignInPage() {
    Platform::Engine::SceneSystem& scenes = Platform::Engine::SceneSystem::Current();
    const Platform::Engine::Scene page = scenes.GetSceneByName(SignInSceneName);
    if (page.IsValid() && page.IsLoaded()) co_return;
    const auto load = scenes.LoadSceneAsync(SignInSceneName, Platform::Engine::LoadSceneMode::Additive);
    while (!load->IsDone()) {
        Task<void> frame = Platform::Tasks::NextFrame();
        co_await frame;
    }
}

Task<void> SignInService::ShowBootstrappingSignInPage() {
    const auto keepAlive = KeepAlive();
    Task<void> page = LoadSignInPage();
    co_await page;
    // The lambda captures the bare this pointer, which keepAlive above keeps valid while the wait
    // lasts.
    Task<void> signedIn = Platform::Tasks::WaitUntil([this] { return isSignedIn->Value(); });
    co_await signedIn;
}

}  // namespace Halvex::SignIn
