#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/big_numbers/BigNumber.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::Cragwight {

// The named pipelines of one value type as the container hands them over
// (GetAllWithId): the models look a pipeline up by the id a configuration
// names.
template <class T>
using ProcessingPipelinesById =
    Halvex::Bootstrapping::InsertionOrderedMap<std::string,
                                               std::shared_ptr<ProcessingPipelines::IProcessingPipeline<T>>>;

using FloatPipelinesById = ProcessingPipelinesById<float>;
using BigNumberPipelinesById = ProcessingPipelinesById<BigNumber>;

// The pipeline bound under the id; a configuration naming an unbound pipeline
// is inconsistent: KeyNotFoundException naming the id.
template <class T>
const std::shared_ptr<ProcessingPipelines::IProcessingPipeline<T>>& GetPipeline(
    const ProcessingPipelinesById<T>& pipelines, std::string_view id) {
    const auto* found = pipelines.Find(std::string(id));
    if (found == nullptr || !*found) {
        throw Platform::Runtime::KeyNotFoundException("The given key '" + std::string(id) +
                                                      "' was not present in the dictionary.");
    }
    return *found;
}

}  // namespace Halvex::Cragwight
