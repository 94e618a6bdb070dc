#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::Ticks {

// Advanced once per frame, with the frame time in seconds, by the composite
// that holds it.
class ITickable : public virtual Platform::Runtime::Object {
public:
    virtual void Tick(float deltaTimeInSeconds) = 0;
};

}  // namespace Halvex::Ticks
