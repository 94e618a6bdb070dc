#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Sdk::SignIn {

// The state of an Apple account's authorization for this app.
enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

// The authorization error codes of Sign in with Apple.
enum class AuthorizationErrorCode {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004
};

// A failed Apple request.
struct AppleError {
    int Code = static_cast<int>(AuthorizationErrorCode::Unknown);
    std::string Domain = "com.apple.AuthenticationServices.AuthorizationError";
    std::string LocalizedDescription;

    static AppleError WithCode(int code) {
        AppleError error;
        error.Code = code;
        return error;
    }

    // "<domain> <code>: <description>", for log lines.
    std::string ToString() const {
        return Domain + " " + std::to_string(Code) + (LocalizedDescription.empty() ? "" : ": " + LocalizedDescription);
    }
};

inline int GetAuthorizationErrorCode(const AppleError& error) {
    return error.Code;
}

// What a successful Apple request hands back.
class ICredential {
public:
    virtual ~ICredential() = default;
    virtual const std::string& User() const = 0;
};

// The credential of an Apple account: its user id and the identity token and
// authorization code (both secrets) as UTF-8 bytes.
class AppleIdCredential final : public ICredential {
public:
    AppleIdCredential(std::string user, std::vector<std::uint8_t> identityToken,
                      std::vector<std::uint8_t> authorizationCode, std::string email = {})
        : user(std::move(user)),
          identityToken(std::move(identityToken)),
          authorizationCode(std::move(authorizationCode)),
          email(std::move(email)) {}

    const std::string& User() const override { return user; }
    const std::vector<std::uint8_t>& IdentityToken() const { return identityToken; }
    const std::vector<std::uint8_t>& AuthorizationCode() const { return authorizationCode; }
    const std::string& Email() const { return email; }

private:
    std::string user;
    std::vector<std::uint8_t> identityToken;
    std::vector<std::uint8_t> authorizationCode;
    std::string email;
};

// A saved password that the system offers instead of an Apple account.
class PasswordCredential final : public ICredential {
public:
    explicit PasswordCredential(std::string user) : user(std::move(user)) {}
    const std::string& User() const override { return user; }

private:
    std::string user;
};

}  // namespace Platform::Sdk::SignIn
