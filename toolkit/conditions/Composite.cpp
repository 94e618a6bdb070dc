/*
 * Derives one truth value from child conditions, deferring re-evaluation to the end of the frame.
 * A child's published value requests an update, which starts a task that evaluates through the
 * subclass's overload. One flag merges the requests made meanwhile.
 */
#include "toolkit/conditions/Composite.h"

#include "platform/engine/FramePhase.h"
#include "platform/tasks/Waits.h"

namespace Halvex::ScriptableConditions {

Composite::~Composite() {
    if (subscriptions) subscriptions->Dispose();
}

void Composite::OnEnable() {
    isUpdatingNextFrame = false;
    subscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    for (const auto& child : conditions) Require(child, "child condition").Enable();
    // Subscribing waits until all children are enabled, so the values first delivered are
    // evaluated ones.
    for (const auto& child : conditions) {
        subscriptions->Add(child->Subscribe([this](bool) { RequestUpdateNextFrame(); }));
    }
}

void Composite::OnDisable() {
    // Unsubscribing first keeps changes made while the children disable from requesting an update.
    if (subscriptions) subscriptions->Dispose();
    for (const auto& child : conditions) Require(child, "child condition").Disable();
}

void Composite::RequestUpdateNextFrame() {
    if (isUpdatingNextFrame) return;
    isUpdatingNextFrame = true;
    endOfFrame.Run(UpdateAtEndOfFrame(endOfFrame.Token()));
}

Platform::Tasks::Task<void> Composite::UpdateAtEndOfFrame(Platform::Tasks::CancellationToken token) {
    co_await Platform::Tasks::Yield(Platform::Engine::FramePhase::LastPostLateUpdate, token);
    // Disabling does not cancel the task, so it may resume on a disabled composite.
    if (IsEnabled()) UpdateIsFulfilled();
    isUpdatingNextFrame = false;
}

bool And::GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const {
    for (const auto& child : children) {
        if (!Require(child, "child condition").Value()) return false;
    }
    return true;
}

bool Or::GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const {
    for (const auto& child : children) {
        if (Require(child, "child condition").Value()) return true;
    }
    return false;
}

}  // namespace Halvex::ScriptableConditions
