/*
 * Ties the kind name found in data files to ScreenEffectReactiveAsset, so the string must match
 * theirs.
 */
#include "scenes_ui/screen_effects/ScreenEffectKinds.h"

#include "scenes_ui/screen_effects/ScreenEffectReactiveAsset.h"

namespace Halvex::ScreenEffects {

void RegisterScreenEffectKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ScreenEffectReactiveAsset>("ScreenEffectReactiveAsset");
}

}  // namespace Halvex::ScreenEffects
