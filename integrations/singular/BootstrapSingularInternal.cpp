/*
 * Runs the attribution SDK's start-up in one pass without suspending. The scene object comes first
 * and is remembered in instance, so a rerun skips that part; the controller, the SDK's
 * initialisation and the revenue listener follow only if no cancellation was requested. The
 * listener shares the controller bound here, so both report through the same SDK.
 */
#include "integrations/singular/BootstrapSingularInternal.h"

#include <exception>
#include <utility>
#include <vector>

#include "integrations/singular/SingularAdsAnalyticsListener.h"
#include "integrations/singular/SingularController.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/ads/IRewardedAd.h"

namespace Halvex::SDKs::Singular {

using Platform::Sdk::Attribution::AttributionSdk;

void BootstrapSingularInternal::Read(Platform::Assets::FieldReader& reader) {
    Bootstrapper::Read(reader);
    reader.Read("singularTemplate", singularTemplate);
    reader.Read("userId", userId);
}

std::string BootstrapSingularInternal::GetAndroidAdvertisingId() {
    // Failing to get the id must not stop start-up, so a standard exception becomes a warning and
    // an empty string, which RunInternal takes as no id.
    try {
        return Platform::Sdk::Attribution::AdvertisingIdBridge::Current().GetAdvertisingId();
    } catch (const std::exception& error) {
        Platform::Engine::Engine::RequireCurrent().Log().Warning(std::string(AdvertisingIdWarning) + error.what());
        return std::string();
    }
}

Platform::Tasks::Task<void> BootstrapSingularInternal::RunInternal(
    Platform::Tasks::CancellationToken cancellationToken) {
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.LimitDataSharing(false);

    if (!instance) {
        auto& scenes = Platform::Engine::SceneSystem::Current();
        std::shared_ptr<const Platform::Engine::ObjectTemplate> objectTemplate = scenes.FindTemplate(singularTemplate);
        // Checked before anything is bound, so a wrong template name fails the step with no
        // controller or listener registered.
        if (!objectTemplate) {
            throw Platform::Runtime::InvalidOperationException("The attribution SDK's template '" + singularTemplate +
                                                               "' is not registered with the engine");
        }
        Platform::Engine::GameObject& made = scenes.Instantiate(*objectTemplate);
        scenes.DontDestroyOnLoad(made);
        instance = Platform::Engine::Handle<Platform::Engine::GameObject>(made);
    }
    if (!cancellationToken.IsCancellationRequested()) {
        auto controller = Bind<SingularController>(std::make_shared<SingularController>(&sdk));
        // The slot is read once, at this point, and before the SDK is initialised. An unset slot
        // gives an empty player id.
        controller->SetSingUserId(userId ? userId->Value() : std::string());
        sdk.Initialize();
        if (std::string advertisingId = GetAndroidAdvertisingId(); !advertisingId.empty()) {
            controller->SetDeviceId(std::move(advertisingId));
        }
        // Only the slots are collected here; the ads inside them are looked up later, in the
        // listener's Initialize.
        Bind<SingularAdsAnalyticsListener>(std::make_shared<SingularAdsAnalyticsListener>(
            GetAllReactiveAssets<ReactiveAssets::ReadOnlyReactiveAsset<Ads::IRewardedAd>, Ads::IRewardedAd>(),
            controller));
    }
    co_return;
}

// Both names are needed because an authored BootstrapSingular nests a BootstrapSingularInternal
// under its "Value".
void RegisterSingularKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<BootstrapSingularInternal>("BootstrapSingularInternal");
    kinds.Register<BootstrapSingular>("BootstrapSingular");
}

}  // namespace Halvex::SDKs::Singular
