#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::ProcessingPipelines {

// The processed input as an observable value: Process(input) now, and again
// at every OnUpdated, publishing only when the result changes. The input is
// captured once; the property keeps the pipeline and its subscription to
// OnUpdated for as long as it lives.
template <class Pipeline>
requires std::derived_from<Pipeline, IProcessingPipeline<typename Pipeline::ValueType>>
    std::shared_ptr<Platform::Reactive::ReadOnlyReactiveProperty<typename Pipeline::ValueType>>
    GetReadOnlyReactiveProperty(std::shared_ptr<Pipeline> pipeline, typename Pipeline::ValueType input) {
    using T = typename Pipeline::ValueType;
    if (!pipeline) throw Platform::Runtime::ArgumentNullException("pipeline");
    std::shared_ptr<IProcessingPipeline<T>> source = std::move(pipeline);
    T initial = source->Process(input);
    auto processed = Platform::Reactive::Select(
        source->OnUpdated(), [source, input](const Platform::Runtime::Unit&) { return source->Process(input); });
    return std::make_shared<Platform::Reactive::ReadOnlyReactiveProperty<T>>(std::move(processed), std::move(initial));
}

}  // namespace Halvex::ProcessingPipelines
