#pragma once

#include <memory>
#include <optional>
#include <string>

#include "integrations/sign_in/SignInService.h"
#include "platform/sdk/auth/Credential.h"

namespace Halvex::SignIn {

// Signs in with the player's Play Games account (the current engine's
// Platform::Sdk::SignIn::PlayGamesPlatform); an anonymous user who is
// already present stays signed in when Play Games fails.
class AndroidSignInService : public SignInService {
public:
    AndroidSignInService(std::string savedUserId, std::shared_ptr<Preferences::PreferencesController> preferences)
        : SignInService(std::move(savedUserId), std::move(preferences)) {}

    // A Play Games credential from a fresh server auth code; none when the
    // player is not authenticated or no code came back.
    Platform::Tasks::Task<std::optional<Platform::Sdk::Auth::Credential>> GetCredentialFromProvider();

protected:
    Platform::Tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    Platform::Tasks::Task<SignInResult> TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) override;
};

}  // namespace Halvex::SignIn
