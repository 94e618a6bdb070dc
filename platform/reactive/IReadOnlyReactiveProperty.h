#pragma once

#include "platform/reactive/IObservable.h"

namespace Platform::Reactive {

// An observable value: a subscriber receives the current value inside the
// subscribe call, and afterwards every change.
template <class T>
class IReadOnlyReactiveProperty : public virtual IObservable<T> {
public:
    virtual T Value() const = 0;
    // Always true for a property; a reference value that is absent is still
    // a value.
    virtual bool HasValue() const = 0;
};

template <class T>
using ReadOnlyReactivePropertyPtr = std::shared_ptr<IReadOnlyReactiveProperty<T>>;

}  // namespace Platform::Reactive
