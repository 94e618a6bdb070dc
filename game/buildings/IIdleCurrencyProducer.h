#pragma once

#include <memory>
#include <string>

#include "core/bootstrapping/InsertionOrderedMap.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Buildings {

// Turns the per-second production of "currency-1" to "currency-6" into whole
// units as play time passes.
class IIdleCurrencyProducer : public virtual Platform::Runtime::Object {
public:
    using ProgressById =
        Halvex::Bootstrapping::InsertionOrderedMap<std::string, Platform::Reactive::ReadOnlyReactivePropertyPtr<float>>;

    // Currency id -> progress towards its next unit, 0 to 1.
    virtual const ProgressById& ProgressToNextProduction() const = 0;
};

}  // namespace Halvex::Cragwight::Buildings
