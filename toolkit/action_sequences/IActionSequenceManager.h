#pragma once

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "toolkit/action_sequences/ActionSequenceKey.h"
#include "toolkit/action_sequences/IActionSequence.h"

namespace Halvex::ActionSequences {

// Hands out the sequences being built this frame by key and runs them all at
// a fixed point of the frame loop.
class IActionSequenceManager : public virtual Platform::Runtime::Object {
public:
    // The sequence built under `key` this frame, made on the first call of
    // the frame. The reference is for building during this frame.
    virtual IActionSequence& Get(const ActionSequenceKey& key) = 0;
    // True from the first Get of a new key until every started sequence has
    // finished.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsAnySequenceRunning() const = 0;
};

}  // namespace Halvex::ActionSequences
