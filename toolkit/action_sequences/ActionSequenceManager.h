#pragma once

#include <memory>
#include <string>

#include "core/lifecycle/IInitializable.h"
#include "platform/engine/FramePhase.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "toolkit/action_sequences/IActionSequenceManager.h"

// Action sequences:
// Action sequences (`Halvex::ActionSequences`, target
// `halvex_toolkit_action_sequences`).
// - `ActionSequence` keeps the grid as nested vectors (tasks, callbacks, and
//   per cell the number of tasks `Insert` put there; a step's `Count` is one
//   past its highest non-zero cell). `Reset` empties the cells and keeps their
//   storage. `Run` reads the grid afresh at every cell, copies each callback
//   before invoking it, and starts each factory through a small coroutine that
//   owns a copy of the factory until its task ends: a coroutine lambda's
//   captures live in the lambda, and the cell's copy may move (work added to
//   the cell) or go (a failed run resets the sequence while the cell's other
//   tasks run on). A cell with one task awaits it directly; more go through
//   `WhenAll` (fail fast).
// - The step-index helpers are free functions in
//   `IActionSequenceExtensions` (`using namespace` them); the forms over a
//   number or enumeration convert as the standard numeric conversion does
//   (rounding halves to even, `OverflowException` outside int).
// - `ActionSequenceKey` is the key object: a text (by value), an integral or
//   enumeration value (by type and value), or an `Object` (by identity; held
//   for the frame).
// - `ActionSequenceManager` keeps the frame's sequences in a hash index plus
//   their order of first `Get`, and starts them in that order. The loop is a
//   task of the state's `TaskScope`: `Yield(playerLoopTiming, token)`, then
//   start the frame's sequences, forever; cancellation (`Dispose`, the
//   destructor, or a second `Initialize`, which replaces the loop) ends it
//   quietly. The built sequences' runs hold the state themselves (user flows
//   take no token), so the storage they run in outlives the manager until
//   they end. Before starting anything it takes the frame's sequences out and
//   empties both maps, so a `Get` made by a starting sequence builds for the
//   next occurrence of the phase. A failed run still resets the sequence,
//   returns it to the pool and lowers the running count, then reports its
//   error through the forgotten task (logged as unhandled; cancellation
//   quiet). Nested sequences are run by a task grouped into their parent; they
//   return to the pool after their run, failed or not, and a failure fails the
//   parent's cell.
// - `ActionSequenceManagerReactiveAsset` (kind
//   "ActionSequenceManagerReactiveAsset", `RegisterActionSequenceAssetKinds`).

namespace Halvex::ActionSequences {

// Collects the sequences built during a frame and starts them together at
// `playerLoopTiming` (by default the end of the frame), each running on its
// own. A key belongs to one frame: the same key in a later frame gives
// another sequence, even while the earlier one still runs. Sequences are
// pooled and reused after their run.
//
// A sequence whose run fails still goes back to the pool and still counts as
// finished, so IsAnySequenceRunning falls; its error is written to the
// engine's log as unhandled (a cancellation stays quiet), and other
// sequences are not affected.
//
// Sequences being built, and those running, outlive the manager object: the
// running ones finish, the others never start.
class ActionSequenceManager : public IActionSequenceManager,
                              public IInitializable,
                              public Platform::Runtime::IDisposable {
public:
    explicit ActionSequenceManager(
        Platform::Engine::FramePhase playerLoopTiming = Platform::Engine::FramePhase::LastPostLateUpdate);
    // Disposes.
    ~ActionSequenceManager() override;
    ActionSequenceManager(const ActionSequenceManager&) = delete;
    ActionSequenceManager& operator=(const ActionSequenceManager&) = delete;

    IActionSequence& Get(const ActionSequenceKey& key) override;
    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsAnySequenceRunning() const override;

    // A sequence run as one task grouped into step `index` of the parent
    // sequence Get(parentId), once per frame and nested key
    // "<id>_<parentId>_<index>". It does not count as a running sequence of
    // its own. A negative index is an ArgumentOutOfRangeException.
    IActionSequence& GetNested(const std::string& id, const std::string& parentId, int index);

    // Starts the frame loop that starts the built sequences at the phase,
    // every frame, until Dispose. Starting it again replaces the running
    // loop. Throws InvalidOperationException when there is no engine.
    void Initialize() override;
    // Stops the frame loop; sequences already started run on. Idempotent.
    void Dispose() override;

private:
    class State;
    std::shared_ptr<State> state;
};

}  // namespace Halvex::ActionSequences
