#pragma once

#include <memory>

#include "platform/reactive/IObservable.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

// Generic operations over a type argument:
// Generic operations over a type argument. `ISignalBus::Fire<T>` /
// `AsObservable<T>` and the pool service's `GetFromPool<T>` / `ReturnToPool<T>`
// are templates in the interface over one virtual, type-erased operation (a
// stream looked up by `TypeId`; the instance's game object), since C++ has no
// virtual templates. A signal's type is the call's type argument, so
// `Fire(DerivedSignal{})` never reaches subscribers of a base.

namespace Halvex::Signals {

// Typed notifications between services and scene components: one stream per
// signal type. The signal type is the type argument of the call, so a signal
// fired as one type reaches only the subscribers of exactly that type, never
// those of its bases.
//
// Fire and AsObservable are the two operations; they are templates over the
// signal type and meet the implementation through one type-erased lookup.
class ISignalBus : public virtual Platform::Runtime::Object {
public:
    ~ISignalBus() override = default;

    // Publishes the signal on the stream of T to its current subscribers.
    template <class T>
    void Fire(const T& signal) {
        // Held for the whole publication: a subscriber may dispose the bus.
        std::shared_ptr<Platform::Reactive::Subject<T>> stream = StreamOf<T>();
        stream->OnNext(signal);
    }

    // The stream of T; subscribers receive only signals fired after they
    // subscribed.
    template <class T>
    Platform::Reactive::ObservablePtr<T> AsObservable() {
        return StreamOf<T>();
    }

protected:
    // One signal type's stream, type-erased: the subject (a
    // Platform::Reactive::Subject<T>) and the same object as a disposable.
    struct Stream {
        std::shared_ptr<void> subject;
        Platform::Runtime::IDisposable* disposable = nullptr;
    };
    using StreamFactory = Stream (*)();

    // The stream of a type, made with `create` when there is none.
    virtual const std::shared_ptr<void>& GetOrCreateStream(const Platform::Runtime::TypeId& type,
                                                           StreamFactory create) = 0;

private:
    template <class T>
    static Stream CreateStream() {
        auto subject = std::make_shared<Platform::Reactive::Subject<T>>();
        Platform::Runtime::IDisposable* disposable = subject.get();
        return Stream{std::move(subject), disposable};
    }

    template <class T>
    std::shared_ptr<Platform::Reactive::Subject<T>> StreamOf() {
        return std::static_pointer_cast<Platform::Reactive::Subject<T>>(
            GetOrCreateStream(Platform::Runtime::TypeId::Of<T>(), &CreateStream<T>));
    }
};

}  // namespace Halvex::Signals
