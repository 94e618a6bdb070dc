#pragma once

#include "platform/reactive/Event.h"
#include "platform/runtime/Object.h"

namespace Halvex::Factories {

// Something that tells when it was given back to its pool.
template <class T>
class IDespawnable : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::Event<T>& OnDespawn() = 0;
};

}  // namespace Halvex::Factories
