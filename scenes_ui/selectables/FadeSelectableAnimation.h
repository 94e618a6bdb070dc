#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "scenes_ui/selectables/SelectableAnimation.h"

namespace Halvex::Selectables::Presentation {

class FadeSelectableAnimationConfig : public SelectableAnimationStateConfig {
public:
    float TargetAlpha = 0;
    void Read(Platform::Assets::FieldReader& reader);
};

// Blends every graphic's alpha toward the state's, keeping its red, green
// and blue.
class FadeSelectableAnimation : public SelectableAnimation<FadeSelectableAnimationConfig> {
public:
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> graphics;
    std::vector<float> startAlphas;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;
};

}  // namespace Halvex::Selectables::Presentation
