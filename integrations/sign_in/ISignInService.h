#pragma once

#include <string>

#include "core/lifecycle/IInitializable.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "platform/tasks/Task.h"

namespace Halvex::SignIn {

// Keeps the player signed in to the cloud authentication service and tells
// the rest of the game who the player is there: the cloud user id names the
// player's cloud data (the save's cloud copy lives under "users"/<id>).
// Outcomes of sign-ins are results, never exceptions.
class ISignInService : public virtual IInitializable, public virtual Platform::Runtime::IDisposable {
public:
    enum class SignInResult { None = 0, Success = 1, Cancelled = 2, Error = 3 };

    // The member's name ("Success"), as log lines show it.
    static const char* ToString(SignInResult result);

    // The player's id as the service knows it; empty before the first
    // sign-in of a first run.
    virtual std::string UserId() const = 0;
    // The cloud user id.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<std::string> FirebaseUserId() const = 0;
    // Raised when a sign-in replaced or merged the previous cloud user: the
    // owner of the start-up should restart it.
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> RequestResetBootstrapping() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedIn() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsSignedInAnonymous() const = 0;

    virtual Platform::Tasks::Task<SignInResult> TryAutomaticSignIn() = 0;
    virtual Platform::Tasks::Task<SignInResult> SignInAnonymous() = 0;
    virtual Platform::Tasks::Task<SignInResult> SignInWithAuthProvider() = 0;
    virtual Platform::Tasks::Task<void> SignOutFromAuthProvider() = 0;
};

using SignInResult = ISignInService::SignInResult;

}  // namespace Halvex::SignIn
