/*
 * Ties a click handler's lifetime to the enabled state: OnEnable stores the subscription and
 * OnDisable disposes it, so enabling again does not make one click call OnClicked twice.
 */
#include "scenes_ui/ui/widgets/ButtonClickBehaviour.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void ButtonClickBehaviour::OnEnable() {
    if (!button) throw Platform::Runtime::NullReferenceException("ButtonClickBehaviour needs its button");
    buttonClickSubscription = button->onClick.Add([this] { OnClicked(); });
}

void ButtonClickBehaviour::OnDisable() {
    if (buttonClickSubscription) buttonClickSubscription->Dispose();
    buttonClickSubscription = nullptr;
}

}  // namespace Halvex::UI
