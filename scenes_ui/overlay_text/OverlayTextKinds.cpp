/*
 * Binds the overlay text asset type to its name in the registry given by the caller.
 */
#include "scenes_ui/overlay_text/OverlayTextKinds.h"

#include "scenes_ui/overlay_text/OverlayTextControllerReactiveAsset.h"

namespace Halvex::OverlayText {

void RegisterOverlayTextKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<OverlayTextControllerReactiveAsset>("OverlayTextControllerReactiveAsset");
}

}  // namespace Halvex::OverlayText
