#pragma once

#include "platform/runtime/Object.h"

namespace Halvex {

// Set-up that needs other services: the container calls it once per binding
// after the entry step has bound everything, in binding order (and a factory
// calls it on each object it makes). Subscriptions to other services start
// here, never in a constructor, because only now do the run's bindings exist.
class IInitializable : public virtual Platform::Runtime::Object {
public:
    virtual void Initialize() = 0;
};

}  // namespace Halvex
