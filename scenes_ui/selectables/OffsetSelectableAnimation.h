/*
 * Animates a rectangle's corner offsets between interaction states. The base loop runs the timing
 * and the curve; this type supplies the captured start, the per-state goals and the blend between
 * them.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector2.h"
#include "scenes_ui/selectables/SelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

class OffsetSelectableAnimationConfig : public SelectableAnimationStateConfig {
public:
    Platform::Engine::Vector2 OffsetMin;
    Platform::Engine::Vector2 OffsetMax;
    void Read(Platform::Assets::FieldReader& reader);
};

// Blends the target's corner offsets toward the state's.
class OffsetSelectableAnimation : public SelectableAnimation<OffsetSelectableAnimationConfig> {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> target;
    // Set when a transition starts and held until the next, so each Sample blends from the same
    // start rather than from the previous frame.
    Platform::Engine::Vector2 startOffsetMin;
    Platform::Engine::Vector2 startOffsetMax;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;
};

}  // namespace Halvex::Selectables::Presentation
