#pragma once

#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Platform::Reactive {

template <class T>
class IReactiveProperty : public virtual IReadOnlyReactiveProperty<T> {
public:
    // Publishes the value when it differs from the current one.
    virtual void SetValue(T value) = 0;
};

template <class T>
using ReactivePropertyPtr = std::shared_ptr<IReactiveProperty<T>>;

}  // namespace Platform::Reactive
