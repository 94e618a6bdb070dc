#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

// Processing pipelines:
// Processing pipelines (`Halvex::ProcessingPipelines`, target
// `halvex_toolkit_pipelines`). `IProcessingPipeline<>` holds the priority
// constants and `ProcessDelegate<T>` (`std::function<void(T&)>`);
// `IProcessingPipeline<T>` is the interface, `ProcessingPipeline<T>` its
// implementation, compiled once for `BigNumber` and `float`.
// - `AddProcessor` takes a `ProcessDelegate`, a `T(T)` function, or any callable
//   (chosen by its signature); `Process(std::ref(value))` processes in place,
//   `Process(value)` a copy.
// - Keys are floats: the priority, moved up by 1e-6 doubling on every try past
//   keys that are active or pending addition (a withdrawn key stays taken until
//   the next processing takes it out). The largest int lands on 2147483648 and
//   above. Registration and withdrawal are recorded; the next `Process` applies
//   removals, then additions, then walks the `std::map` chain.
// - A registration is identified by its key, not by the callable (C++ callables
//   have no identity): registering one callable twice gives two processors.
//   Handles hold the pipeline weakly; disposing after the pipeline is gone does
//   nothing. A nested `Process` (from an `OnUpdated` subscriber inside a
//   processor) only walks the chain; with changes pending it throws
//   `InvalidOperationException` rather than change the chain under the walk.
// - `GetReadOnlyReactiveProperty(pipeline, input)` is a
//   `ReadOnlyReactiveProperty` over `Select(OnUpdated, Process(input))` with the
//   initial `Process(input)`; it holds the pipeline.

namespace Halvex::ProcessingPipelines {

// The chain is a map from float key to processor, walked in ascending key
// order. A processor's key is its priority as a float, moved up past the keys
// already taken (active or still to be added, also when withdrawn but not yet
// taken out) by a step of 1e-6 that doubles on every try, so even the largest
// int priority, whose float 1e-6 cannot move, finds a free key above it.
//
// Registrations and withdrawals are only recorded; the next Process applies
// them in one pass (removals first), then walks the chain. Each registration
// is its own processor: registering the same callable twice gives two
// independent processors, each with its own handle.
//
// Handles may outlive the pipeline: disposing one afterwards does nothing.
template <class T>
class ProcessingPipeline final : public IProcessingPipeline<T> {
public:
    using typename IProcessingPipeline<T>::ProcessDelegate;
    using typename IProcessingPipeline<T>::Function;
    using IProcessingPipeline<T>::AddProcessor;
    using IProcessingPipeline<T>::Process;

    ProcessingPipeline() : chain(std::make_shared<Chain>()) {}
    ProcessingPipeline(const ProcessingPipeline&) = delete;
    ProcessingPipeline& operator=(const ProcessingPipeline&) = delete;

    // Null arguments are an ArgumentNullException, before anything changes.
    Platform::Reactive::DisposablePtr AddProcessor(
        ProcessDelegate processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
        int priority = 0) override;
    Platform::Reactive::DisposablePtr AddProcessor(
        Function processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
        int priority = 0) override;

    // A processor's error reaches the caller; the processors before it have
    // already changed the value. Processing again from inside a processor
    // (through an OnUpdated subscriber) only walks the chain: with changes
    // pending it is an InvalidOperationException, since applying them would
    // change the chain under the walk.
    void Process(std::reference_wrapper<T> input) override;
    T Process(T input) override {
        Process(std::ref(input));
        return input;
    }

    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnUpdated() const override { return chain->onUpdated; }

private:
    struct Chain {
        Chain() = default;
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        ~Chain() {
            for (auto& [key, subscription] : updateCallbacks) subscription->Dispose();
        }

        bool Holds(float key) const { return processors.contains(key) || processorsToAdd.contains(key); }
        void Withdraw(float key);

        std::map<float, ProcessDelegate> processors;
        std::map<float, ProcessDelegate> processorsToAdd;
        // The keys of withdrawn processors still to be taken out.
        std::set<float> processorsToRemove;
        // The update subscription of each registered processor, by its key.
        std::map<float, Platform::Reactive::DisposablePtr> updateCallbacks;
        std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onUpdated =
            std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>();
        int processingDepth = 0;
    };

    std::shared_ptr<Chain> chain;
};

template <class T>
Platform::Reactive::DisposablePtr ProcessingPipeline<T>::AddProcessor(
    ProcessDelegate processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable,
    int priority) {
    if (!processor) throw Platform::Runtime::ArgumentNullException("processor");
    if (!updateObservable) throw Platform::Runtime::ArgumentNullException("updateObservable");
    Chain& c = *chain;
    float key = static_cast<float>(priority);
    float step = 0.000001f;
    while (c.Holds(key)) {
        key = key + step;
        step = step * 2.0f;
    }
    c.processorsToAdd.emplace(key, std::move(processor));

    Platform::Reactive::DisposablePtr subscription;
    try {
        auto* onUpdated = c.onUpdated.get();
        subscription =
            updateObservable->Subscribe([onUpdated](const Platform::Runtime::Unit&) { onUpdated->OnNext(); });
    } catch (...) {
        // No handle will exist to withdraw it.
        c.processorsToAdd.erase(key);
        throw;
    }
    c.updateCallbacks.emplace(key, std::move(subscription));
    c.onUpdated->OnNext();

    return Platform::Reactive::Disposable::Create([weak = std::weak_ptr<Chain>(chain), key] {
        if (auto alive = weak.lock()) alive->Withdraw(key);
    });
}

template <class T>
Platform::Reactive::DisposablePtr ProcessingPipeline<T>::AddProcessor(
    Function processor, Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> updateObservable, int priority) {
    if (!processor) throw Platform::Runtime::ArgumentNullException("processor");
    return AddProcessor(ProcessDelegate([function = std::move(processor)](T& value) { value = function(value); }),
                        std::move(updateObservable), priority);
}

template <class T>
void ProcessingPipeline<T>::Chain::Withdraw(float key) {
    if (auto found = updateCallbacks.find(key); found != updateCallbacks.end()) {
        Platform::Reactive::DisposablePtr subscription = std::move(found->second);
        updateCallbacks.erase(found);
        subscription->Dispose();
    }
    processorsToRemove.insert(key);
    onUpdated->OnNext();
}

template <class T>
void ProcessingPipeline<T>::Process(std::reference_wrapper<T> input) {
    Chain& c = *chain;
    if (c.processingDepth > 0 && (!c.processorsToRemove.empty() || !c.processorsToAdd.empty())) {
        throw Platform::Runtime::InvalidOperationException(
            "The processors of a pipeline cannot change while it is processing");
    }
    for (float key : c.processorsToRemove) {
        if (c.processors.erase(key) == 0 && c.processorsToAdd.erase(key) == 0) {
            throw Platform::Runtime::InvalidOperationException("Processor to remove not found");
        }
    }
    c.processorsToRemove.clear();
    c.processors.merge(c.processorsToAdd);

    struct Depth {
        int& depth;
        explicit Depth(int& depth) : depth(depth) { ++depth; }
        ~Depth() { --depth; }
    } walking(c.processingDepth);
    T& value = input.get();
    for (auto& [key, processor] : c.processors) processor(value);
}

extern template class ProcessingPipeline<BigNumber>;
extern template class ProcessingPipeline<float>;

}  // namespace Halvex::ProcessingPipelines
