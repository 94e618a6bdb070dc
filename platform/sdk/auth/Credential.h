#pragma once

#include <string>
#include <utility>

namespace Platform::Sdk::Auth {

// What the authentication back end accepts as proof of an account: the
// provider's id and its token (a server auth code, an identity token), for
// OAuth providers also the raw nonce and the authorization code.
//
// The token, nonce and code are secrets. They are held here only to be
// handed to the back end; nothing prints or stores them.
class Credential {
public:
    // An invalid credential (no provider, no token).
    Credential() = default;
    Credential(std::string providerId, std::string token, std::string rawNonce = {}, std::string authorizationCode = {})
        : providerId(std::move(providerId)),
          token(std::move(token)),
          rawNonce(std::move(rawNonce)),
          authorizationCode(std::move(authorizationCode)) {}

    const std::string& Provider() const { return providerId; }
    // A provider and a token: something the back end can check.
    bool IsValid() const { return !providerId.empty() && !token.empty(); }

    // For the back end only.
    const std::string& Token() const { return token; }
    const std::string& RawNonce() const { return rawNonce; }
    const std::string& AuthorizationCode() const { return authorizationCode; }

private:
    std::string providerId;
    std::string token;
    std::string rawNonce;
    std::string authorizationCode;
};

}  // namespace Platform::Sdk::Auth
