#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Platform::Sdk::Auth {

// A signed-in account of the authentication back end. Values: a sign-in,
// link or sign-out replaces the current user with another object.
class AuthUser {
public:
    AuthUser(std::string userId, bool isAnonymous, std::string providerId)
        : userId(std::move(userId)), isAnonymous(isAnonymous), providerId(std::move(providerId)) {}

    const std::string& UserId() const { return userId; }
    bool IsAnonymous() const { return isAnonymous; }
    // The provider of the account's last credential; empty for an
    // anonymous user.
    const std::string& ProviderId() const { return providerId; }

private:
    std::string userId;
    bool isAnonymous;
    std::string providerId;
};

using AuthUserPtr = std::shared_ptr<const AuthUser>;

}  // namespace Platform::Sdk::Auth
