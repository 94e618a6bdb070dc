/*
 * Turns login and credential-state requests into queued callbacks. The device decides each answer
 * during the request, and the answer waits in the pending list until Update delivers it in request
 * order. Cancelling drops the callback but not the device changes already made.
 */
#include "platform/sdk/signin/AppleAuthManager.h"

#include <utility>

namespace Platform::Sdk::SignIn {

AppleAuthManager::AppleAuthManager() : device(&AppleSignInDevice::Current()) {}

void AppleAuthManager::LoginWithAppleId(const AppleAuthLoginArgs& args, CredentialCallback success,
                                        ErrorCallback error) {
    Answer(device->TakeLogin(args.Nonce), args.Nonce, std::move(success), std::move(error));
}

void AppleAuthManager::QuickLogin(const AppleAuthQuickLoginArgs& args, CredentialCallback success,
                                  ErrorCallback error) {
    Answer(device->TakeQuickLogin(args.Nonce), args.Nonce, std::move(success), std::move(error));
}

void AppleAuthManager::GetCredentialState(const std::string& appleUserId, std::function<void(CredentialState)> success,
                                          ErrorCallback error) {
    device->CountCredentialStateRequest();
    if (const std::optional<int> code = device->TakeCredentialStateError()) {
        pending.push_back([error = std::move(error), code = *code] {
            if (error) error(AppleError::WithCode(code));
        });
        return;
    }
    // The state is read now, so a change made before the next Update is not seen by this callback.
    pending.push_back([success = std::move(success), state = device->GetCredentialState(appleUserId)] {
        if (success) success(state);
    });
}

void AppleAuthManager::Answer(const AppleLoginOutcome& outcome, const std::string& nonce, CredentialCallback success,
                              ErrorCallback error) {
    std::shared_ptr<ICredential> credential;
    switch (outcome.kind) {
        case AppleLoginOutcome::Kind::Success:
            // Authorizing happens inside the request, so the device already reports the account as
            // Authorized before the success callback runs.
            credential = std::make_shared<AppleIdCredential>(device->Authorize(outcome.user, nonce));
            break;
        case AppleLoginOutcome::Kind::Password:
            credential = std::make_shared<PasswordCredential>(outcome.user);
            break;
        case AppleLoginOutcome::Kind::Error:
            pending.push_back([error = std::move(error), code = outcome.errorCode] {
                if (error) error(AppleError::WithCode(code));
            });
            return;
    }
    pending.push_back([success = std::move(success), credential = std::move(credential)] {
        if (success) success(credential);
    });
}

void AppleAuthManager::Update() {
    if (pending.empty()) return;
    // Callbacks may issue new requests, which would grow the vector being iterated; moving it out
    // first keeps the loop valid and leaves those requests for the next Update. For the same
    // reason, cancelling from a callback does not stop the rest of this batch.
    std::vector<std::function<void()>> due = std::move(pending);
    pending.clear();
    for (std::function<void()>& callback : due) callback();
}

}  // namespace Platform::Sdk::SignIn
