#include "toolkit/animations/ActiveHandler.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Halvex::ActiveAnimations {

void ActiveHandler::Fire(const CompletionPtr& completion) {
    if (!completion || !completion->armed) return;
    completion->armed = false;
    std::function<void()> onComplete = std::move(completion->onComplete);
    if (onComplete) onComplete();
}

void ActiveHandler::SetActive(bool value, ActiveTransition transition, std::function<void()> onComplete) {
    hasBeenSetBefore = true;
    if (value == isActive) {
        if (onComplete) onComplete();
        return;
    }
    animationRoutine.Stop();
    // The change it was waiting for will not come; it is told once this one
    // has been applied, so its continuation sees the new request.
    CompletionPtr superseded = std::exchange(pending, nullptr);
    if (transition == ActiveTransition::Skip) {
        Jump(value);
        if (onComplete) onComplete();
    } else {
        Play(value, std::move(onComplete));
    }
    isActive = value;
    Fire(superseded);
}

Platform::Reactive::DisposablePtr ActiveHandler::SetActive(
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& value) {
    return value->Subscribe([this](bool v) { SetActive(v, ActiveTransition::Animate, {}); });
}

Platform::Reactive::DisposablePtr ActiveHandler::SetActive(
    const Platform::Reactive::ReadOnlyReactivePropertyPtr<bool>& value, ActiveTransition transition) {
    return value->Subscribe([this, transition](bool v) { SetActive(v, transition, {}); });
}

Platform::Tasks::Task<void> ActiveHandler::SetActiveAsync(bool value, ActiveTransition transition) {
    Platform::Tasks::TaskCompletionSource<> source;
    SetActive(value, transition, [source] { source.TrySetResult(); });
    return source.Task();
}

void ActiveHandler::Jump(bool value) {
    if (value) {
        GetGameObject().SetActive(true);
        if (showAnimation) showAnimation->Skip();
    } else {
        if (hideAnimation) hideAnimation->Skip();
        GetGameObject().SetActive(false);
    }
}

void ActiveHandler::Play(bool value, std::function<void()> onComplete) {
    Platform::Engine::GameObject& object = GetGameObject();
    if (value) {
        object.SetActive(true);
        onShow.Raise();
        if (!showAnimation) {
            if (onComplete) onComplete();
            return;
        }
        if (!object.ActiveInHierarchy()) {
            // A parent is off, so no routine can run here: the object shows
            // in its end state whenever the parent comes back.
            showAnimation->Skip();
            if (onComplete) onComplete();
            return;
        }
        auto completion = std::make_shared<Completion>(Completion{std::move(onComplete)});
        pending = completion;
        pendingShow = true;
        animationRoutine = StartRoutine(showAnimation->Play([completion] { Fire(completion); }));
        return;
    }
    onHide.Raise();
    if (hideAnimation && object.ActiveInHierarchy()) {
        auto completion = std::make_shared<Completion>(Completion{std::move(onComplete)});
        pending = completion;
        pendingShow = false;
        animationRoutine = StartRoutine(hideAnimation->Play([this, completion] {
            if (!completion->armed) return;
            // Disarmed first: the deactivation below disables this handler,
            // which must not take it for an interruption.
            completion->armed = false;
            std::function<void()> done = std::move(completion->onComplete);
            GetGameObject().SetActive(false);
            if (done) done();
        }));
        return;
    }
    object.SetActive(false);
    if (onComplete) onComplete();
}

void ActiveHandler::Start() {
    if (hasBeenSetBefore) {
        // A state requested before the first frame (while inactive, or by a
        // reactive handler on creation) is applied again without animation.
        const bool previous = isActive;
        isActive = !isActive;
        SetActive(previous, ActiveTransition::Skip, {});
    } else {
        isActive = false;
        SetActive(true, playShowOnStart ? ActiveTransition::Animate : ActiveTransition::Skip, {});
    }
}

void ActiveHandler::Interrupt() {
    CompletionPtr interrupted = std::exchange(pending, nullptr);
    if (!interrupted || !interrupted->armed) return;
    animationRoutine.Stop();
    if (pendingShow) {
        if (showAnimation) showAnimation->Skip();
    } else {
        if (hideAnimation) hideAnimation->Skip();
        GetGameObject().SetActive(false);
    }
    Fire(interrupted);
}

void ActiveHandler::OnDisable() {
    if (showAnimation) showAnimation->Reset();
    if (hideAnimation) hideAnimation->Reset();
    Interrupt();
}

void ActiveHandler::OnDestroy() {
    Interrupt();
}

}  // namespace Halvex::ActiveAnimations
