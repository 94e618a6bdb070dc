/*
 * Reads the fields that do not depend on the value type; ReactiveAsset<V>::Read calls this first,
 * then reads its defaults.
 */
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::ReactiveAssets {

void ReadOnlyReactiveAsset<void>::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("Id", Id);
    reader.Read("IsAddedToBootstrapping", IsAddedToBootstrapping);
}

}  // namespace Halvex::ReactiveAssets
