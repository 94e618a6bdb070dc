#include "scenes_ui/scene_management/Presentation/ScreenTransitionPresenter.h"

#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::SceneManagement::Presentation {

void ScreenTransitionPresenter::OnModelChanged(const std::shared_ptr<IScreenTransition>& model) {
    ModelSubscriptions().Add(model->IsStartTransitionActive()->Subscribe([this](bool active) {
        if (active) PlayPhase(true).Forget();
    }));
    ModelSubscriptions().Add(model->IsCompleteTransitionActive()->Subscribe([this](bool active) {
        if (active) PlayPhase(false).Forget();
    }));
}

Platform::Tasks::Task<void> ScreenTransitionPresenter::PlayPhase(bool start) {
    const Platform::Engine::Handle<ScreenTransitionPresenter> self(this);
    if (!animation) throw Platform::Runtime::NullReferenceException("'" + Name() + "' has no animation");
    const std::string& clip = start ? startTransitionClip : completeTransitionClip;
    animation->Play(clip);
    const Platform::Engine::AnimationState* state = animation->State(clip);
    co_await Platform::Tasks::Delay(state != nullptr ? state->Length() : 0.0f);
    if (!self) co_return;
    // The presenter's model of the moment, which may have changed meanwhile.
    std::shared_ptr<IScreenTransition> current = Model()->Value();
    if (!current) co_return;
    if (start) {
        current->MarkStartTransitionCompleted();
    } else {
        current->MarkCompleteTransitionCompleted();
    }
}

}  // namespace Halvex::SceneManagement::Presentation
