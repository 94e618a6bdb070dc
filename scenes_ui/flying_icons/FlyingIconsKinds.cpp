/*
 * Ties the flying-icons controller asset class to its kind name in the registry it is given.
 */
#include "scenes_ui/flying_icons/FlyingIconsKinds.h"

#include "scenes_ui/flying_icons/FlyingIconsControllerReactiveAsset.h"

namespace Halvex::FlyingIcons {

void RegisterFlyingIconsKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<FlyingIconsControllerReactiveAsset>("FlyingIconsControllerReactiveAsset");
}

}  // namespace Halvex::FlyingIcons
