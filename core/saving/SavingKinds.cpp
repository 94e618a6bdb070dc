/*
 * Ties the two asset classes to the strings they are registered under; renaming a class does not
 * change its string.
 */
#include "core/saving/SavingKinds.h"

#include "core/saving/PathSerializerReactiveAssets.h"

namespace Halvex::Saving {

void RegisterSavingKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SerializerToPathReactiveAsset>("SerializerToPathReactiveAsset");
    kinds.Register<DeserializerFromPathReactiveAsset>("DeserializerFromPathReactiveAsset");
}

}  // namespace Halvex::Saving
