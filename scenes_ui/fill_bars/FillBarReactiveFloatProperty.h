#pragma once

#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tweening/AnimationCurve.h"
#include "platform/tweening/Sequence.h"

namespace Halvex::UI {

// A fill bar whose change takes as long as a curve says for the distance
// the pivot moves, that can map its model through a curve and hide its
// visuals while full. The value shown on enable and the first change after
// it are applied at once.
class FillBarReactiveFloatProperty : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> fillBarTransform;
    std::vector<Platform::Engine::Handle<Platform::Engine::Graphic>> flashGraphics;
    float emptyPivotX = 0.0f;
    float fullPivotX = 1.0f;
    // Seconds of a change by the change of pivot X.
    Platform::Tweening::AnimationCurve changeAnimationCurveByDelta;
    bool hideIfFull = false;
    // Needed with hideIfFull.
    Platform::Engine::Handle<Platform::Engine::GameObject> visuals;
    bool overrideMapping = false;
    Platform::Tweening::AnimationCurve mappingCurve;

    const Platform::Tweening::Sequence& AnimationSequence() const { return animationSequence; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    Platform::Tweening::Sequence animationSequence;
    bool setSinceEnabled = false;
};

}  // namespace Halvex::UI
