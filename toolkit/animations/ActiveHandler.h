#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "toolkit/animations/SerializableAnimation.h"

// Show and hide:
// `ActiveHandler` and `ReactiveActiveHandler` over the
// abstract `Halvex::Animations::SerializableAnimation` (`Play(onComplete)` ->
// `Routine`, `Skip`, `Reset`). One rule is ours: a show or hide always
// reports its completion, so `SetActiveAsync` never leaves an awaiting scene
// flow hanging. Superseded by a later change: completed once the later change
// is applied. Cut short by deactivation, disabling or destruction: the
// animation jumps to its end state (a hide also deactivates the object) and
// the completion follows. Animated while inactive in the hierarchy (no routine
// can run): the end state is applied at once.

namespace Halvex::ActiveAnimations {

// How a show or hide reaches its state: played with its event and animation,
// or jumped to without either.
enum class ActiveTransition : bool { Animate, Skip };

// The one component through which a scene object is shown and hidden: it
// switches its object on or off, fires the show and hide events and plays
// the optional show and hide animations as routines on its own object.
//
// Completion is always reported. Besides the ways an animation ends by
// itself, a show or hide whose animation is cut short reports its completion
// too, so that a task awaiting it (a scene being loaded or unloaded) cannot
// hang:
// - superseded by a later change: once the later change has been applied;
// - the object deactivated or the handler disabled or destroyed meanwhile:
//   the animation jumps to its end state (a hide also deactivates the
//   object, as the finished hide would have) and the completion follows;
// - an animated show or hide of an object that is inactive in the hierarchy
//   (its routine cannot run): the animation's end state is applied at once.
class ActiveHandler : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    // Whether the first show at start is animated.
    bool playShowOnStart = false;
    std::shared_ptr<Animations::SerializableAnimation> showAnimation;
    std::shared_ptr<Animations::SerializableAnimation> hideAnimation;
    // Invoked on every show and hide that is not skipped.
    Platform::Reactive::Event<> onShow;
    Platform::Reactive::Event<> onHide;

    // Shows (true) or hides (false). A request equal to the last one only
    // reports completion. Otherwise the running animation stops; `Skip`
    // jumps to the state without events, else the state is played with its
    // event and animation. `onComplete` (may be empty) runs when the state is
    // reached; on the skip path it runs before the request is recorded.
    //     handler.SetActive(false, ActiveTransition::Skip, {});
    void SetActive(bool value, ActiveTransition transition, std::function<void()> onComplete);
    void SetActive(bool value) { SetActive(value, ActiveTransition::Animate, {}); }
    // Follows every value of the property (its current one at once); the
    // caller owns the subscription.
    Platform::Reactive::DisposablePtr SetActive(const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& value);
    Platform::Reactive::DisposablePtr SetActive(const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& value,
                                                ActiveTransition transition);
    // Completes when the state has been reached.
    Platform::Tasks::Task<void> SetActiveAsync(bool value, ActiveTransition transition);

    // The state last requested.
    bool IsActiveRequested() const { return isActive; }
    bool HasBeenSetBefore() const { return hasBeenSetBefore; }
    // The routine of the animation started last (never cleared).
    const Platform::Engine::RoutineHandle& AnimationRoutine() const { return animationRoutine; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The completion of the show or hide in flight; it fires at most once,
    // whichever way the animation ends.
    struct Completion {
        std::function<void()> onComplete;
        bool armed = true;
    };
    using CompletionPtr = std::shared_ptr<Completion>;

    static void Fire(const CompletionPtr& completion);
    void Jump(bool value);
    void Play(bool value, std::function<void()> onComplete);
    // The animation in flight ends early: its routine stops, its end state is
    // applied and its completion fires.
    void Interrupt();

    bool isActive = false;
    bool hasBeenSetBefore = false;
    Platform::Engine::RoutineHandle animationRoutine;
    CompletionPtr pending;
    bool pendingShow = false;
};

}  // namespace Halvex::ActiveAnimations
