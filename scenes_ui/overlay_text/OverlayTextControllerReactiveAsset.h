/*
 * Gives the shared asset a type of its own to register, holding the interface rather than one
 * implementation.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/overlay_text/IOverlayTextController.h"

namespace Halvex::OverlayText {

class OverlayTextControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IOverlayTextController> {};

}  // namespace Halvex::OverlayText
