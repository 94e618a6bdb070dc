#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/signin/AppleCredentials.h"
#include "platform/sdk/signin/AppleSignInDevice.h"

namespace Platform::Sdk::SignIn {

enum class LoginOptions : unsigned { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

struct AppleAuthLoginArgs {
    LoginOptions Options = LoginOptions::None;
    // The digest of the raw nonce, or empty.
    std::string Nonce;
    std::string State;
};

struct AppleAuthQuickLoginArgs {
    std::string Nonce;
    std::string State;
};

// The Sign in with Apple manager: login with an Apple account, quick login
// with an existing one, and the credential state of an account. Requests
// are answered by the device (AppleSignInDevice); their callbacks run from
// Update, which the owner calls once per frame, so they always arrive on
// the main thread and never inside the request. A callback queued while
// Update runs waits for the next Update.
class AppleAuthManager {
public:
    using CredentialCallback = std::function<void(const std::shared_ptr<ICredential>&)>;
    using ErrorCallback = std::function<void(const AppleError&)>;

    // The current engine's device.
    AppleAuthManager();
    explicit AppleAuthManager(AppleSignInDevice& device) : device(&device) {}

    void LoginWithAppleId(const AppleAuthLoginArgs& args, CredentialCallback success, ErrorCallback error);
    void QuickLogin(const AppleAuthQuickLoginArgs& args, CredentialCallback success, ErrorCallback error);
    void GetCredentialState(const std::string& appleUserId, std::function<void(CredentialState)> success,
                            ErrorCallback error);

    // Runs the callbacks that are due.
    void Update();
    // Drops the answers not yet delivered: their callbacks never run.
    void CancelPendingRequests() { pending.clear(); }
    std::size_t PendingCallbackCount() const { return pending.size(); }

private:
    void Answer(const AppleLoginOutcome& outcome, const std::string& nonce, CredentialCallback success,
                ErrorCallback error);

    AppleSignInDevice* device;
    std::vector<std::function<void()>> pending;
};

}  // namespace Platform::Sdk::SignIn
