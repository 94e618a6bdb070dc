#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"

namespace Halvex::ProcessingPipelines {

template <class T = void>
class IProcessingPipeline;

// The priorities the game registers processors at, and the processor type.
template <>
class IProcessingPipeline<void> {
public:
    static constexpr int DefaultPriority = 0;
    static constexpr int PreAdditiveMultiplyPriority = 100;
    static constexpr int AdditivePriority = 200;
    static constexpr int PostAdditiveMultiplyPriority = 300;

    // A processor: changes the value in place.
    template <class T>
    using ProcessDelegate = std::function<void(T&)>;

protected:
    IProcessingPipeline() = default;
    ~IProcessingPipeline() = default;
};

// A named stat: an input passed through processors in ascending priority.
// Processors are registered and withdrawn at any time; either takes effect at
// the next processing, never during one. OnUpdated tells whoever shows or
// uses the stat to process its input again.
template <class T>
class IProcessingPipeline : public IProcessingPipeline<void>, public virtual Platform::Runtime::Object {
public:
    using ValueType = T;
    using ProcessDelegate = IProcessingPipeline<void>::ProcessDelegate<T>;
    using Function = std::function<T(T)>;

    // Registers a processor; every value of `updateObservable` (an empty
    // stream for one that never changes on its own) announces an update. The
    // handle's first Dispose withdraws the processor. Equal priorities run in
    // registration order.
    virtual Platform::Reactive::DisposablePtr AddProcessor(
        ProcessDelegate processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
        int priority = 0) = 0;
    // The same for a processor that returns the new value.
    virtual Platform::Reactive::DisposablePtr AddProcessor(
        Function processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
        int priority = 0) = 0;

    // Any callable: one taking the value by reference and returning nothing is
    // a ProcessDelegate, one returning a value is a Function.
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, ProcessDelegate> &&
             !std::same_as<std::remove_cvref_t<F>, Function> &&
             (std::is_invocable_v<F&, T&> || std::is_invocable_v<F&, T>)) Platform::Reactive::DisposablePtr
        AddProcessor(F&& processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
                     int priority = 0) {
        if constexpr (std::is_invocable_v<F&, T&> && std::is_void_v<std::invoke_result_t<F&, T&>>) {
            return AddProcessor(ProcessDelegate(std::forward<F>(processor)), std::move(updateObservable), priority);
        } else {
            return AddProcessor(Function(std::forward<F>(processor)), std::move(updateObservable), priority);
        }
    }

    // Runs the chain on the value in place: Process(std::ref(value)).
    virtual void Process(std::reference_wrapper<T> input) = 0;
    // Runs the chain on a copy and returns it.
    virtual T Process(T input) = 0;

    // The stat may have changed.
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnUpdated() const = 0;
};

}  // namespace Halvex::ProcessingPipelines
