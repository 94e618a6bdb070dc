#include "services/ad_mediation/BootstrapMaxSdk.h"

#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"
#include "platform/sdk/ads/AdMediationSdk.h"

namespace Halvex::MaxSDKAdapters {

namespace {

// C++ keeps no stack trace with an error; its type is what tells the cause's
// origin in the crash report.
std::string OriginOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Platform::Runtime::FullNameOf(typeid(e));
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

BootstrapMaxSdk::BootstrapMaxSdk(std::string userIdKey, std::string sdkKey, Platform::Sdk::Ads::IAdMediationSdk* sdk)
    : userIdKey(std::move(userIdKey)), sdkKey(std::move(sdkKey)), sdk(sdk) {}

Platform::Tasks::Task<void> BootstrapMaxSdk::RunInternal(Platform::Tasks::CancellationToken cancellationToken) {
    Platform::Tasks::Task<void> initialized;
    {
        // Held by the SDK's handler, never by this frame: a cancelled run
        // lets it go, so its suspended frames (and the run's container) are
        // released rather than kept by the handler for good.
        auto pending = std::make_shared<std::optional<Platform::Tasks::TaskCompletionSource<>>>(std::in_place);
        initialized = (*pending)->Task();
        try {
            Platform::Sdk::Ads::IAdMediationSdk& target =
                sdk != nullptr ? *sdk : Platform::Sdk::Ads::AdMediationSdk::Current();
            target.SetSdkKey(sdkKey);
            target.SetUserId(Get<std::string>(userIdKey));
            target.InitializeSdk();
            // Stays registered: a later initialisation finds nothing pending.
            std::shared_ptr<Platform::Engine::MainThreadQueue> mainThread =
                Platform::Engine::Engine::RequireCurrent().MainThread();
            target.OnSdkInitialized().Add([pending, cancellationToken, mainThread] {
                mainThread->Dispatch([pending, cancellationToken] {
                    if (*pending && !cancellationToken.IsCancellationRequested()) (*pending)->TrySetResult();
                    pending->reset();
                });
            });
            cancellationRegistration = cancellationToken.Register([pending] { pending->reset(); });
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            (*pending)->TrySetException(std::make_exception_ptr(Platform::Runtime::Exception(
                "Could not initialize MAX Ad Provider: " + Platform::Runtime::MessageOf(error) + " \n " +
                    OriginOf(error),
                error)));
        }
    }
    co_await initialized;
}

}  // namespace Halvex::MaxSDKAdapters
