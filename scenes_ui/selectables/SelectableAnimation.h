#pragma once

#include <concepts>

#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Waits.h"
#include "platform/tweening/AnimationCurve.h"
#include "scenes_ui/selectables/ISelectableAnimation.h"
#include "scenes_ui/selectables/SelectableAnimationStateConfig.h"

// Selectable animations:
// - `SelectableAnimation<Config>` is the one frame loop of the five concrete
//   animations (a coroutine sampling once at the call and then once per
//   update phase; `using Config` gives each animation its nested name). The
//   animations are inline kinds (`RegisterSelectablesKinds`): data files
//   author the curve and the five state configurations, the scene wires the
//   targets and graphics.

namespace Halvex::Selectables::Presentation {

// The shared frame loop of the selectable animations: a subclass captures
// the values on screen when a transition starts and samples the blend toward
// a state's configuration; the loop feeds it the curve at the elapsed
// fraction, one sample per frame.
template <class T>
requires std::derived_from<T, SelectableAnimationStateConfig>
class SelectableAnimation : public ISelectableAnimation {
public:
    using Config = T;

    Platform::Tweening::AnimationCurve curve = Platform::Tweening::AnimationCurve::Linear(0, 0, 1, 1);
    T normal;
    T highlighted;
    T pressed;
    T disabled;
    T selected;

    Platform::Tasks::Task<void> TransitionToNormal(float duration, Platform::Tasks::CancellationToken token) override {
        return Transition(normal, duration, std::move(token));
    }
    Platform::Tasks::Task<void> TransitionToHighlighted(float duration,
                                                        Platform::Tasks::CancellationToken token) override {
        return Transition(highlighted, duration, std::move(token));
    }
    Platform::Tasks::Task<void> TransitionToPressed(float duration, Platform::Tasks::CancellationToken token) override {
        return Transition(pressed, duration, std::move(token));
    }
    Platform::Tasks::Task<void> TransitionToDisabled(float duration,
                                                     Platform::Tasks::CancellationToken token) override {
        return Transition(disabled, duration, std::move(token));
    }
    Platform::Tasks::Task<void> TransitionToSelected(float duration,
                                                     Platform::Tasks::CancellationToken token) override {
        return Transition(selected, duration, std::move(token));
    }

    // The authored part; the scene wires the targets.
    void Read(Platform::Assets::FieldReader& reader) {
        reader.Read("curve", curve);
        reader.Read("normal", normal);
        reader.Read("highlighted", highlighted);
        reader.Read("pressed", pressed);
        reader.Read("disabled", disabled);
        reader.Read("selected", selected);
    }

protected:
    virtual void OnStartAnimation() {}
    virtual void OnEndAnimation() {}
    // `t` is the curve's value; implementations clamp it to 0..1.
    virtual void Sample(float t, const T& config) = 0;

private:
    // The configuration is a member of this animation, so the reference
    // outlives the coroutine as long as the animation does; its owner cancels
    // the token before it goes.
    Platform::Tasks::Task<void> Transition(const T& stateConfig, float duration,
                                           Platform::Tasks::CancellationToken token) {
        const T& config = stateConfig.IsEnabled ? stateConfig : normal;
        OnStartAnimation();
        if (duration <= 0) {
            Sample(curve.Evaluate(1), config);
            OnEndAnimation();
            co_return;
        }
        float t = 0;
        while (t < 1) {
            t += Platform::Engine::Engine::RequireCurrent().Time().DeltaTime() / duration;
            Sample(curve.Evaluate(t), config);
            co_await Platform::Tasks::NextFrame(Platform::Engine::FramePhase::Update, token);
        }
        OnEndAnimation();
    }
};

}  // namespace Halvex::Selectables::Presentation
