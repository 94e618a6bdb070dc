#pragma once

#include <exception>

#include "platform/runtime/Object.h"

namespace Platform::Engine {

// Engine work that completes on the frame loop (a scene load or unload, an
// asset load), polled rather than awaited so that the engine does not depend
// on the task layer; the task layer turns it into a task.
class IAsyncOperation : public virtual Runtime::Object {
public:
    virtual bool IsDone() const = 0;
    // From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Set when the operation is done and failed.
    virtual std::exception_ptr Error() const { return nullptr; }
};

}  // namespace Platform::Engine
