/*
 * Gives the reactive asset holding a tooltip controller a concrete type that can be registered by
 * name.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/tooltips/ITooltipController.h"

namespace Halvex::Tooltips {

class TooltipControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ITooltipController> {};

}  // namespace Halvex::Tooltips
