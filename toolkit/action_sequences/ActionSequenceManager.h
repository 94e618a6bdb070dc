#pragma once

#include <memory>
#include <string>

#include "core/lifecycle/IInitializable.h"
#include "platform/engine/FramePhase.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "toolkit/action_sequences/IActionSequenceManager.h"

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
