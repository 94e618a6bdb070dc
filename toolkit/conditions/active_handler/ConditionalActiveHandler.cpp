/*
 * Drives an active handler from a condition for as long as the component is enabled.
 */
#include "toolkit/conditions/active_handler/ConditionalActiveHandler.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::ScriptableConditions {

void ConditionalActiveHandler::OnEnable() {
    if (!condition)
        throw Platform::Runtime::NullReferenceException("ConditionalActiveHandler '" + Name() + "' has no condition");
    // Enabling evaluates the condition, so the subscription's first delivery carries a fresh value
    // rather than the one left from before.
    condition->Enable();
    enabledSubscriptions = std::make_shared<Platform::Reactive::CompositeDisposable>();
    enabledSubscriptions->Add(condition->Subscribe([this](bool value) { activeHandler->SetActive(value); }));
}

void ConditionalActiveHandler::OnDisable() {
    if (condition) condition->Disable();
    if (enabledSubscriptions) enabledSubscriptions->Dispose();
}

}  // namespace Halvex::ScriptableConditions
