/*
 * Links the controller asset's name in data files to its class; the two must stay matched.
 */
#include "scenes_ui/tooltips/TooltipKinds.h"

#include "scenes_ui/tooltips/TooltipControllerReactiveAsset.h"

namespace Halvex::Tooltips {

void RegisterTooltipKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<TooltipControllerReactiveAsset>("TooltipControllerReactiveAsset");
}

}  // namespace Halvex::Tooltips
