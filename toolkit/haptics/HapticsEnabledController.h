#pragma once

#include <memory>

#include "core/lifecycle/IInitializable.h"
#include "core/preferences/PreferencesController.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/KindRegistry.h"
#include "toolkit/haptics/IHapticsEnabledController.h"

// Haptics setting:
// Haptics (`halvex_toolkit_haptics`): `HapticsEnabledController`
// ("HapticsEnabled", default true, pushed to the stand-in's switch at
// `Initialize` and on `SetEnabled`), `HapticsEnabledControllerReactiveAsset`
// (`RegisterHapticsAssetKinds`), `Presentation::HapticsToggle`.

namespace Halvex::Haptics {

// Keeps "HapticsEnabled" in the preference store and pushes it to the
// haptics library's switch: at Initialize, and on every SetEnabled.
class HapticsEnabledController final : public IHapticsEnabledController, public IInitializable {
public:
    static constexpr const char* HapticsEnabledKey = "HapticsEnabled";

    explicit HapticsEnabledController(std::shared_ptr<Preferences::PreferencesController> preferencesController);

    Preferences::PreferencesController::BoolProperty HapticsEnabled() override;
    void SetEnabled(bool isEnabled) override;
    void Initialize() override;

private:
    std::shared_ptr<Preferences::PreferencesController> preferencesController;
};

class HapticsEnabledControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IHapticsEnabledController> {};

// Registers "HapticsEnabledControllerReactiveAsset".
void RegisterHapticsAssetKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Haptics
