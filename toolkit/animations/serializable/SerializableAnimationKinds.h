#pragma once

namespace Platform::Assets {
class KindRegistry;
}

namespace Halvex::Animations {

// The inline animation kinds ("FadeOutUIAnimation", "FadeInUIAnimation",
// "PlayLegacyAnimation", "PopUpAnimation", "SlideAnimation",
// "CompositeAnimation", "SmoothScaleLoopingAnimation"), which data files
// author with their tuning (scene targets are wired by the scene), and the
// "PopUpAnimationConfig" asset.
void RegisterSerializableAnimationKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Animations
