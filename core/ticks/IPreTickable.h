#pragma once

#include "platform/runtime/Object.h"

namespace Halvex::Ticks {

// A member of a composite that also wants a call in the same frame before any
// member's Tick. Only ITickable objects can be members, so an implementer is
// an ITickable too.
class IPreTickable : public virtual Platform::Runtime::Object {
public:
    virtual void PreTick(float deltaTimeInSeconds) = 0;
};

}  // namespace Halvex::Ticks
