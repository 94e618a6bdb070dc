/*
 * Gives TweenAnimation the two alpha endpoints and the tween for fading in a canvas group.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "toolkit/animations/serializable/TweenAnimation.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Animations {

// Fades a canvas group from clear to opaque, linearly.
class FadeInUIAnimation final : public TweenAnimation {
public:
    Platform::Engine::Handle<Platform::Engine::CanvasGroup> fadeTarget;
    float durationInSeconds = 0.2f;

    void Read(Platform::Assets::FieldReader& reader);

protected:
    // Both setters go straight through fadeTarget, so it must be wired before either of them runs.
    void SetStartValue() override { fadeTarget->alpha = 0.0f; }
    void SetEndValue() override { fadeTarget->alpha = 1.0f; }
    Platform::Tweening::Tween MakeTween() override;
};

}  // namespace Halvex::Animations
