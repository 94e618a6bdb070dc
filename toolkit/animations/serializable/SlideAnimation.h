#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Vector2.h"
#include "toolkit/animations/serializable/TweenAnimation.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Animations {

// Slides a layout rect by moving its pivot from one value to another,
// easing out quadratically.
class SlideAnimation final : public TweenAnimation {
public:
    Platform::Engine::Handle<Platform::Engine::RectTransform> slideTarget;
    float durationInSeconds = 0.2f;
    Platform::Engine::Vector2 startPivot{0.5f, 0.5f};
    Platform::Engine::Vector2 endPivot{0.5f, 0.5f};

    void Read(Platform::Assets::FieldReader& reader);

protected:
    void SetStartValue() override { slideTarget->SetPivot(startPivot); }
    void SetEndValue() override { slideTarget->SetPivot(endPivot); }
    Platform::Tweening::Tween MakeTween() override;
};

}  // namespace Halvex::Animations
