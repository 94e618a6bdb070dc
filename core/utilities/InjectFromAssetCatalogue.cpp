/*
 * Keeps the attribute's calls usable at run time while filling nothing.
 */
#include "core/utilities/InjectFromAssetCatalogue.h"

#include "platform/runtime/Exceptions.h"

namespace Halvex::Attributes {

bool InjectFromAssetCatalogue::RunOn(Platform::Runtime::Object&) {
    return false;
}

Platform::Runtime::ObjectPtr InjectFromAssetCatalogue::GetAsset() const {
    // Name "Foo" and type name "Bar" give "Foo t:Bar", no name gives "t:Bar"; the overload throws
    // for either.
    return GetAsset(name.empty() ? "t:" + type.Name() : name + " t:" + type.Name());
}

Platform::Runtime::ObjectPtr InjectFromAssetCatalogue::GetAsset(const std::string&) const {
    throw Platform::Runtime::Exception("");
}

}  // namespace Halvex::Attributes
