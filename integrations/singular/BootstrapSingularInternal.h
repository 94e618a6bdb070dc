#pragma once

#include <memory>
#include <string>

#include "core/bootstrapping/Bootstrapper.h"
#include "core/bootstrapping/BootstrapperAsset.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/KindRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Halvex::SDKs::Singular {

// The attribution SDK's start-up step: it switches limited data sharing
// off, puts the SDK's object into the scenes (from the template registered
// with the engine under `singularTemplate`) and, unless the start-up has
// been cancelled, binds the SingularController, gives it the player id of
// `userId`, initialises the SDK, notes the device's advertising id and binds
// the ad-revenue listener over every rewarded-ad slot (initialized with the
// other bound objects after start-up).
//
// The SDK's object is made once and kept across scene loads: a start-up
// that is cancelled and run again finds it still there rather than adding
// another SDK object per retry.
//
// Authored inline in a BootstrapSingular asset:
//   {"kind": "BootstrapSingular", "Value": {"kind": "BootstrapSingularInternal",
//    "singularTemplate": "SingularSDK", "userId": {"ref": "slots/SDKUserId"}}}
class BootstrapSingularInternal final : public Halvex::Bootstrapping::Bootstrapper {
public:
    static constexpr const char* AdvertisingIdWarning = "SingularSDK: Failed to get Android Advertiser ID: ";

    BootstrapSingularInternal() = default;

    void Read(Platform::Assets::FieldReader& reader) override;

    // The device's advertising id through the platform's bridge; a failure is
    // the warning above with its message, and the empty string.
    static std::string GetAndroidAdvertisingId();

    // --- Editor-set fields ---
    std::string singularTemplate;
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<std::string>> userId;

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    // The SDK's object; absent until made, or once its scene went.
    Platform::Engine::Handle<Platform::Engine::GameObject> instance;
};

// The authored holder of the step.
class BootstrapSingular final : public Halvex::Bootstrapping::BootstrapperAsset<BootstrapSingularInternal> {};

// Registers "BootstrapSingular" and "BootstrapSingularInternal".
void RegisterSingularKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::SDKs::Singular
