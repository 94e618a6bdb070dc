#pragma once

#include "platform/runtime/Object.h"

namespace Platform::Runtime {

// Something that holds resources and releases them when told to. Services,
// subscriptions and registrations all share this one interface, so a
// container can find every disposable it holds.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

// The value of a notification that carries no data.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace Platform::Runtime
