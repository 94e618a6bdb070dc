#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/reactive/IObservable.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::ScriptableCommands {

// Runs a command on every click of a button while enabled, without awaiting
// it: a click during a run starts another run, and a failure goes to the
// engine's log.
class CommandButton : public Platform::Engine::Component {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ScriptableCommand> command;
    Platform::Engine::Handle<Platform::Engine::Button> button;

    // Editor reset: `button` becomes the button of this object.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Platform::Reactive::DisposablePtr clickListener;
};

}  // namespace Halvex::ScriptableCommands
