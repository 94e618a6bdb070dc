#pragma once

#include <string>

#include "platform/sdk/auth/Credential.h"

namespace Platform::Sdk::Auth {

// Credentials of the Play Games sign-in: built from the server auth code
// the games platform hands out.
struct PlayGamesAuthProvider {
    static constexpr const char* ProviderId = "playgames.google.com";

    static Credential GetCredential(std::string serverAuthCode) {
        return Credential(ProviderId, std::move(serverAuthCode));
    }
};

// Credentials of an OAuth identity provider (Apple's is "apple.com"): the
// identity token, the raw nonce whose digest the provider signed into the
// token, and the authorization code.
struct OAuthProvider {
    static Credential GetCredential(std::string providerId, std::string idToken, std::string rawNonce,
                                    std::string authorizationCode) {
        return Credential(std::move(providerId), std::move(idToken), std::move(rawNonce), std::move(authorizationCode));
    }
};

}  // namespace Platform::Sdk::Auth
