#pragma once

#include <exception>

namespace Platform::Reactive {

// Receives the values of one stream. A stream ends with at most one of
// OnError or OnCompleted; nothing follows either.
template <class T>
class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

}  // namespace Platform::Reactive
