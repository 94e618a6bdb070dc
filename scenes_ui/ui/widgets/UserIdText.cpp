#include "scenes_ui/ui/widgets/UserIdText.h"

#include "platform/engine/os/Clipboard.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::UI {

void UserIdText::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    userIdTextView = Platform::Engine::Handle<TextView>(GetComponent<TextView>());
}

void UserIdText::OnDisable() {
    // The presenter base passes the empty id when disabled, which is no id
    // to show or copy: a copy subscription made for it would outlive the
    // enabled time.
    disabling = true;
    ReactiveAssetReferenceComponent::OnDisable();
    disabling = false;
}

void UserIdText::OnModelChanged(const std::string& userId) {
    if (disabling) return;
    if (!userIdTextView) throw Platform::Runtime::NullReferenceException("UserIdText needs its userIdTextView");
    userIdTextView->Set(userId);
    if (copyButton) {
        ModelSubscriptions().Add(
            copyButton->onClick.Add([this, userId] { Platform::Engine::Clipboard::Of(GetEngine()).SetText(userId); }));
    }
}

}  // namespace Halvex::UI
