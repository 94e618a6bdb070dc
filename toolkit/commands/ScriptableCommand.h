#pragma once

#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"

// Commands:
// - Commands (`halvex_toolkit_commands`, `Halvex::ScriptableCommands`): `Run`
//   returns a `Task<void>` and never throws; an error fails the task. Sequences
//   and loops run as coroutines over copies of their fields, so they neither
//   see later edits nor touch a destroyed holder. `CommandButton` forgets the
//   task (a failure reaches the engine's log). Kinds and "CommandAsset":
//   `RegisterScriptableCommandKinds`.

namespace Halvex::ScriptableCommands {

// An editor-authored asynchronous step (wait, set an asset, wait for a
// condition, repeat, run steps in order), authored inline in whatever holds
// it and run on an event. A kind provides Run, and Cancel and
// OnValidateInternal only when it holds something to cancel or validate.
class ScriptableCommand : public virtual Platform::Runtime::Object {
public:
    // Starts the step; the task completes when it is done or fails with the
    // step's error. It may be run again after a run has finished, and
    // nothing prevents a second run while one is going.
    virtual Platform::Tasks::Task<void> Run() = 0;
    // Abandons the step; does nothing unless the kind says otherwise.
    virtual void Cancel() {}

    // Editor validation of a command held by another object: `isDirty`
    // tells the editor the command changed and must be saved.
    void OnValidate(bool& isDirty);

protected:
    virtual void OnValidateInternal(bool& isDirty) { isDirty = false; }
};

}  // namespace Halvex::ScriptableCommands
