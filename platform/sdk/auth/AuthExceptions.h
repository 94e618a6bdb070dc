#pragma once

#include <string>

#include "platform/runtime/Exceptions.h"
#include "platform/sdk/auth/Credential.h"

namespace Platform::Sdk::Auth {

// A request the authentication back end refused.
class AuthException : public Runtime::Exception {
public:
    using Runtime::Exception::Exception;
};

// A link refused because the credential already belongs to another account.
// The updated credential signs in to that account instead.
class AccountLinkException : public AuthException {
public:
    AccountLinkException(const std::string& message, Credential updatedCredential)
        : AuthException(message), updatedCredential(std::move(updatedCredential)) {}

    const Credential& UpdatedCredential() const { return updatedCredential; }

private:
    Credential updatedCredential;
};

}  // namespace Platform::Sdk::Auth
