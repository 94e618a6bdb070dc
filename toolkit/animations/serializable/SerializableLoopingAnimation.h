#pragma once

#include "platform/engine/Routine.h"
#include "platform/runtime/Object.h"

namespace Halvex::Animations {

// An editor-configured animation that loops until it is stopped.
class SerializableLoopingAnimation : public virtual Platform::Runtime::Object {
public:
    bool isPlaying = false;

    // A routine that marks the animation playing and runs its loop.
    Platform::Engine::Routine Play();
    // Marks it stopped and resets it.
    void Stop();

    virtual Platform::Engine::Routine PlayInternal() = 0;
    virtual void Reset() = 0;
};

}  // namespace Halvex::Animations
