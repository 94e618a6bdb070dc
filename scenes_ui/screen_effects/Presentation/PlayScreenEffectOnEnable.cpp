/*
 * Starts a received effect; a throw from Play leaves OnModelChanged before Forget is reached.
 */
#include "scenes_ui/screen_effects/Presentation/PlayScreenEffectOnEnable.h"

namespace Halvex::ScreenEffects::Presentation {

void PlayScreenEffectOnEnable::OnModelChanged(const std::shared_ptr<IScreenEffect>& effect) {
    effect->Play().Forget();
}

}  // namespace Halvex::ScreenEffects::Presentation
