/*
 * Animates a rectangle's anchors between interaction states. The base loop calls OnStartAnimation
 * once per transition, then Sample with the curve's value and the chosen state's configuration.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector2.h"
#include "scenes_ui/selectables/SelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

class AnchorSelectableAnimationConfig : public SelectableAnimationStateConfig {
public:
    Platform::Engine::Vector2 AnchorMin;
    Platform::Engine::Vector2 AnchorMax;
    void Read(Platform::Assets::FieldReader& reader);
};

// Blends the target's anchors toward the state's.
class AnchorSelectableAnimation : public SelectableAnimation<AnchorSelectableAnimationConfig> {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> target;
    // Where the current blend begins; taken afresh at each transition, so one that was cut short
    // continues from the anchors on screen.
    Platform::Engine::Vector2 startAnchorMin;
    Platform::Engine::Vector2 startAnchorMax;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;
};

}  // namespace Halvex::Selectables::Presentation
