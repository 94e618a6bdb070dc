#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/reactive/CompositeDisposable.h"
#include "toolkit/animations/ActiveHandler.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// Shows its object's active handler while a condition holds and hides it
// otherwise, animated, from the moment it is enabled.
class ConditionalActiveHandler : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<ActiveAnimations::ActiveHandler> activeHandler;
    std::shared_ptr<ScriptableCondition> condition;

    // Editor validation: nothing to check.
    void OnValidate() {}

protected:
    // Enables the condition, then follows it: its current value at once,
    // then every change, each through the animated SetActive.
    void OnEnable() override;
    // Disables the condition first, so a change that its disabling produces
    // still reaches the handler, then stops following it.
    void OnDisable() override;

private:
    std::shared_ptr<Platform::Reactive::CompositeDisposable> enabledSubscriptions;
};

}  // namespace Halvex::ScriptableConditions
