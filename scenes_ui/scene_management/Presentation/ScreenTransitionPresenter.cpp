/*
 * Connects a transition model to clip playback. When one of the model's two activity flags turns
 * true, a PlayPhase coroutine starts in the task scope, plays the matching clip, waits for its
 * length and reports the phase back to the model as completed.
 */
#include "scenes_ui/scene_management/Presentation/ScreenTransitionPresenter.h"

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SceneManagement::Presentation {

void ScreenTransitionPresenter::OnModelChanged(const std::shared_ptr<IScreenTransition>& model) {
    ModelSubscriptions().Add(model->IsStartTransitionActive()->Subscribe([this](bool active) {
        if (active) phases.Run(PlayPhase(Phase::Start, phases.Token()));
    }));
    ModelSubscriptions().Add(model->IsCompleteTransitionActive()->Subscribe([this](bool active) {
        if (active) phases.Run(PlayPhase(Phase::Complete, phases.Token()));
    }));
}

// The parameters are taken by value because the coroutine goes on after the subscriber's call has
// returned.
Platform::Tasks::Task<void> ScreenTransitionPresenter::PlayPhase(Phase phase,
                                                                 Platform::Tasks::CancellationToken token) {
    if (!animation) throw Platform::Runtime::NullReferenceException("'" + Name() + "' has no animation");
    const std::string& clip = phase == Phase::Start ? startTransitionClip : completeTransitionClip;
    animation->Play(clip);
    const Platform::Engine::AnimationState* state = animation->State(clip);
    // The wait follows the clip's length, not the player's state: a clip of 0.5 seconds is
    // reported after a delay of 0.5, and one without a state after a delay of 0.
    co_await Platform::Tasks::Delay(state != nullptr ? state->Length() : 0.0f, token);
    // The presenter's model of the moment, which may have changed meanwhile.
    std::shared_ptr<IScreenTransition> current = Model()->Value();
    if (!current) co_return;
    if (phase == Phase::Start) {
        current->MarkStartTransitionCompleted();
    } else {
        current->MarkCompleteTransitionCompleted();
    }
}

}  // namespace Halvex::SceneManagement::Presentation
