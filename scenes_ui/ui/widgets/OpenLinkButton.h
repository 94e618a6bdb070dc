#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::UI {

// Opens its link on every click while enabled.
class OpenLinkButton final : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Button> button;
    std::string url;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Halvex::UI
