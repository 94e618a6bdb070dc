#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "scenes_ui/selectables/SelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

class ScaleSelectableAnimationConfig : public SelectableAnimationStateConfig {
public:
    float TargetScale = 1;
    void Read(Platform::Assets::FieldReader& reader);
};

// Blends the target's uniform scale toward the state's. The start is read
// from the X axis alone, so a non-uniform scale becomes uniform.
class ScaleSelectableAnimation : public SelectableAnimation<ScaleSelectableAnimationConfig> {
public:
    Platform::Engine::Handle<Platform::Engine::Transform> target;
    float startScale = 0;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;
};

}  // namespace Halvex::Selectables::Presentation
