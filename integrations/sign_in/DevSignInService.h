#pragma once

#include <memory>
#include <string>

#include "integrations/sign_in/SignInService.h"

namespace Halvex::SignIn {

// The development variant: anonymous sign-in only. The sign-in page is shown
// only when even that leaves nobody signed in. Every failure is logged and
// becomes Error.
class DevSignInService : public SignInService {
public:
    DevSignInService(std::string userId, std::shared_ptr<Preferences::PreferencesController> preferences)
        : SignInService(std::move(userId), std::move(preferences)) {}

protected:
    Platform::Tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    Platform::Tasks::Task<SignInResult> TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) override;

private:
    static void LogAnonymousFailure(const std::exception_ptr& error);
};

}  // namespace Halvex::SignIn
