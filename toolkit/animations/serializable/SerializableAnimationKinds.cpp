/*
 * Binds a name to each concrete animation type, and to the pop-up config, in the kind registry, so
 * that a kind named in data can be matched to its type.
 */
#include "toolkit/animations/serializable/SerializableAnimationKinds.h"

#include "platform/assets/KindRegistry.h"
#include "toolkit/animations/serializable/CompositeAnimation.h"
#include "toolkit/animations/serializable/FadeInUIAnimation.h"
#include "toolkit/animations/serializable/FadeOutUIAnimation.h"
#include "toolkit/animations/serializable/PlayLegacyAnimation.h"
#include "toolkit/animations/serializable/PopUpAnimation.h"
#include "toolkit/animations/serializable/PopUpAnimationConfig.h"
#include "toolkit/animations/serializable/SlideAnimation.h"
#include "toolkit/animations/serializable/SmoothScaleLoopingAnimation.h"

namespace Halvex::Animations {

// The strings are what data files spell out: changing one breaks data authored under the old name,
// while a class can be renamed as long as its string stays. A new kind needs its include and a
// line here.
void RegisterSerializableAnimationKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<FadeOutUIAnimation>("FadeOutUIAnimation");
    kinds.Register<FadeInUIAnimation>("FadeInUIAnimation");
    kinds.Register<PlayLegacyAnimation>("PlayLegacyAnimation");
    kinds.Register<PopUpAnimation>("PopUpAnimation");
    kinds.Register<SlideAnimation>("SlideAnimation");
    kinds.Register<CompositeAnimation>("CompositeAnimation");
    kinds.Register<SmoothScaleLoopingAnimation>("SmoothScaleLoopingAnimation");
    // Held by PopUpAnimation through a shared pointer, so several animations can use one config.
    kinds.Register<PopUpAnimationConfig>("PopUpAnimationConfig");
}

}  // namespace Halvex::Animations
