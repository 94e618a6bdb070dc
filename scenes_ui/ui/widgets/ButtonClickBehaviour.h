#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::UI {

// A component that acts on every click of its button while it is enabled.
class ButtonClickBehaviour : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    Platform::Engine::Handle<Platform::Engine::Button> button;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClicked() = 0;

private:
    Platform::Reactive::DisposablePtr buttonClickSubscription;
};

}  // namespace Halvex::UI
