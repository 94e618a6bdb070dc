/*
 * Keeps the stored haptics setting and the haptics library's switch in step. SetEnabled writes
 * both, while Initialize copies the stored value to the switch. Reading uses the store alone.
 */
#include "toolkit/haptics/HapticsEnabledController.h"

#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/sdk/haptics/Haptics.h"

namespace Halvex::Haptics {

HapticsEnabledController::HapticsEnabledController(
    std::shared_ptr<Preferences::PreferencesController> preferencesController)
    : preferencesController(std::move(preferencesController)) {
    // The parameter of the same name has been moved from, so the test must name the member.
    if (!this->preferencesController)
        throw Platform::Runtime::ArgumentNullException("The haptics setting needs the preference store");
}

Preferences::PreferencesController::BoolProperty HapticsEnabledController::HapticsEnabled() {
    return preferencesController->GetBool(HapticsEnabledKey, true);
}

void HapticsEnabledController::SetEnabled(bool isEnabled) {
    preferencesController->SetBool(HapticsEnabledKey, isEnabled);
    Platform::Sdk::Haptics::Current().SetHapticsEnabled(isEnabled);
}

void HapticsEnabledController::Initialize() {
    // The default matches HapticsEnabled(), so with nothing stored both the property and the
    // switch are on.
    Platform::Sdk::Haptics::Current().SetHapticsEnabled(
        preferencesController->GetBool(HapticsEnabledKey, true)->Value());
}

void RegisterHapticsAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<HapticsEnabledControllerReactiveAsset>("HapticsEnabledControllerReactiveAsset");
}

}  // namespace Halvex::Haptics
