#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "core/preferences/PreferencesController.h"
#include "integrations/sign_in/ISignInService.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/sdk/auth/Authentication.h"
#include "platform/sdk/auth/Credential.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::SignIn {

// The state and the shared flows of every sign-in service; a platform
// variant supplies its own sign-in (InternalSignInWithAuthProvider) and its
// start-up sign-in (TryAuthenticateOnBootstrap). The authentication service
// is the current engine's (Platform::Sdk::Auth::Authentication).
//
// Own the service through a std::shared_ptr (the container does): a flow
// that is still waiting keeps it alive until the flow ends.
class SignInService : public ISignInService, public std::enable_shared_from_this<SignInService> {
public:
    static constexpr const char* HasSeenSignInPageKey = "HasSeenSignInPage";
    // The provider id of Apple credentials.
    static constexpr const char* FirebaseCredentialsAppleProviderId = "apple.com";
    static constexpr const char* SignInSceneName = "s_SignIn";

    // `savedUserId` is the id an earlier run saved (empty on a first run);
    // both ids start from it.
    SignInService(std::string savedUserId, std::shared_ptr<Preferences::PreferencesController> preferencesController);
    ~SignInService() override = default;
    SignInService(const SignInService&) = delete;
    SignInService& operator=(const SignInService&) = delete;

    std::string UserId() const override { return userId; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> FirebaseUserId() const override {
        return firebaseUserId;
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> RequestResetBootstrapping() const override {
        return requestResetBootstrapping;
    }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedIn() const override { return isSignedIn; }
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedInAnonymous() const override {
        return isSignedInAnonymous;
    }

    // Reads the remembered user; with nobody signed in (and no automatic
    // sign-in running) it starts one without waiting for it.
    void Initialize() override;
    void Dispose() override {}

    // The start-up sign-in of the variant. Fails with "Already signing in"
    // while one runs. Whatever way it ends, it no longer counts as running.
    Platform::Tasks::Task<SignInResult> TryAutomaticSignIn() override;
    // Signs out a platform account, then signs in anonymously unless an
    // anonymous user is signed in already; Success unless that fails.
    Platform::Tasks::Task<SignInResult> SignInAnonymous() override;
    Platform::Tasks::Task<SignInResult> SignInWithAuthProvider() override;
    // Throws InvalidOperationException at the call without a user or with an
    // anonymous one; otherwise signs out and signs in anonymously.
    Platform::Tasks::Task<void> SignOutFromAuthProvider() override;

protected:
    // After a sign-out from the platform account.
    virtual void OnSignOutFromAuthProvider() {}
    // The platform's own sign-in.
    virtual Platform::Tasks::Task<SignInResult> InternalSignInWithAuthProvider() = 0;
    // The platform's start-up sign-in; `auth` is the default instance.
    virtual Platform::Tasks::Task<SignInResult> TryAuthenticateOnBootstrap(
        Platform::Sdk::Auth::Authentication& auth) = 0;

    // Cancelled and Error are results; a failure is logged as an exception.
    Platform::Tasks::Task<SignInResult> SignInToFirebaseWithCredentials(Platform::Sdk::Auth::Credential credential);
    void OnSignInCompleted(SignInResult result);
    // Loads "s_SignIn" unless it is loaded and waits until a sign-in has
    // succeeded; the page stays loaded.
    Platform::Tasks::Task<void> ShowBootstrappingSignInPage();
    // Loads "s_SignIn" additively unless it is loaded, and ends once the
    // load is done.
    static Platform::Tasks::Task<void> LoadSignInPage();

    static Platform::Sdk::Auth::Authentication& Auth();
    // An exception entry on the engine's log: `message` first, the error
    // inside it.
    static void LogException(const std::string& message, std::exception_ptr error = nullptr);
    static void LogInfo(const std::string& message);
    // A strong reference to this service for a flow's duration (null when
    // the service is not owned by a shared pointer).
    std::shared_ptr<SignInService> KeepAlive() { return weak_from_this().lock(); }

    std::string userId;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isSignedIn;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isSignedInAnonymous;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> requestResetBootstrapping;
    // The pending result of a sign-in some flow waits for.
    std::optional<Platform::Tasks::TaskCompletionSource<SignInResult>> signInTcs;
    bool isSigningIn = false;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::string>> firebaseUserId;
    std::shared_ptr<Preferences::PreferencesController> preferencesController;
};

}  // namespace Halvex::SignIn
