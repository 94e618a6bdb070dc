#pragma once

#include <concepts>
#include <memory>

#include "core/bootstrapping/IBootstrapper.h"
#include "platform/assets/Asset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Bootstrapping {

// An authored asset that holds one start-up step as its Value. Subclasses
// fix the step type and are registered as asset kinds; the step is written
// inline as an object of a registered step kind, with its settings:
//   {"kind": "BootstrapProject",
//    "Value": {"kind": "BootstrapProjectInternal", "CanNeverTimeout": false}}
template <class T>
requires std::derived_from<T, IBootstrapper>
class BootstrapperAsset : public Platform::Assets::Asset {
public:
    // The step; null when the data file gives none.
    std::shared_ptr<T> Value;

    void Read(Platform::Assets::FieldReader& reader) override { reader.Read("Value", Value); }
};

}  // namespace Halvex::Bootstrapping
