#pragma once

#include "platform/runtime/Object.h"

namespace Halvex {

// Set-up that must precede every Initialize of the run: the container calls
// it once per binding, after the entry step and before the first Initialize.
class IEarlyInitializable : public virtual Platform::Runtime::Object {
public:
    virtual void EarlyInitialize() = 0;
};

}  // namespace Halvex
