/*
 * Describes an object by its run-time class, so a reference to a base type still yields the
 * concrete class name.
 */
#include <typeinfo>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/assets/Asset.h"

namespace Halvex::ReactiveAssets {

std::string DefaultText(const Platform::Runtime::Object& object) {
    std::string typeName = Platform::Runtime::FullNameOf(typeid(object));
    auto* asset = dynamic_cast<const Platform::Assets::Asset*>(&object);
    // Unnamed assets fall through to the bare class name.
    if (asset != nullptr && !asset->Name().empty()) {
        return asset->Name() + " (" + typeName + ")";
    }
    return typeName;
}

}  // namespace Halvex::ReactiveAssets
