/*
 * Ties visibility to a reactive boolean through one subscription held from waking to destruction.
 */
#include "toolkit/animations/ReactiveActiveHandler.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::ActiveAnimations {

void ReactiveActiveHandler::Awake() {
    if (!IsActive) throw Platform::Runtime::NullReferenceException("ReactiveActiveHandler has no IsActive");
    subscription = IsActive->Subscribe([this](bool value) { SetActive(value, ActiveTransition::Animate, {}); });
}

void ReactiveActiveHandler::OnDestroy() {
    // Disposed before the base class fires a pending completion, whose callback could change the
    // property and start another show or hide.
    if (subscription) subscription->Dispose();
    ActiveHandler::OnDestroy();
}

}  // namespace Halvex::ActiveAnimations
