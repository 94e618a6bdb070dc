#include "integrations/facebook/BootstrapFacebookSDK.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/social/SocialSdk.h"

namespace Halvex::SDKs::Facebook {

using Platform::Sdk::Social::SocialSdk;

namespace {

// The completion callback: activate the app once the SDK is initialised, or
// log that it is not; the start-up goes on either way.
void OnInitComplete(const Platform::Tasks::TaskCompletionSource<>& completion) {
    SocialSdk& sdk = SocialSdk::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        Platform::Engine::Engine::RequireCurrent().Log().Error(BootstrapFacebookSDK::InitializationFailed);
    }
    completion.TrySetResult();
}

}  // namespace

Platform::Tasks::Task<void> BootstrapFacebookSDK::RunInternal(Platform::Tasks::CancellationToken) {
    taskCompletionSource.emplace();
    const Platform::Tasks::TaskCompletionSource<> completion = *taskCompletionSource;
    SocialSdk& sdk = SocialSdk::Current();
    if (sdk.IsInitialized()) {
        OnInitComplete(completion);
    } else {
        // The callback holds the source, not the waiting frame: a step that
        // goes while the SDK initialises lets its waiter go.
        sdk.Init([completion] { OnInitComplete(completion); });
    }
    return completion.Task();
}

void RegisterFacebookKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<BootstrapFacebookSDK>("BootstrapFacebookSDK");
}

}  // namespace Halvex::SDKs::Facebook
