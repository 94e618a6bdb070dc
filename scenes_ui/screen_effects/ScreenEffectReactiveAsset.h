/*
 * Names the reactive asset of IScreenEffect, giving the kind registry a concrete type.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/screen_effects/IScreenEffect.h"

namespace Halvex::ScreenEffects {

class ScreenEffectReactiveAsset final : public ReactiveAssets::ReactiveAsset<IScreenEffect> {};

}  // namespace Halvex::ScreenEffects
