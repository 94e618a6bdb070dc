/*
 * Ties the click subscription to the enabled time: OnEnable adds it and OnDisable disposes it, so
 * enabling again does not leave two handlers. The url is read at the click.
 */
#include "scenes_ui/ui/widgets/OpenLinkButton.h"

#include "platform/engine/os/UrlOpener.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void OpenLinkButton::OnEnable() {
    if (!button) throw Platform::Runtime::NullReferenceException("OpenLinkButton needs its button");
    subscription = button->onClick.Add([this] { Platform::Engine::UrlOpener::Of(GetEngine()).Open(url); });
}

void OpenLinkButton::OnDisable() {
    if (subscription) subscription->Dispose();
    subscription = nullptr;
}

}  // namespace Halvex::UI
