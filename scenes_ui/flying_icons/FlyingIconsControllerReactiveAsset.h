#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"

namespace Halvex::FlyingIcons {

// The start-up binds one controller per asset, under the asset's Id.
class FlyingIconsControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IFlyingIconsController> {
public:
    // The name of the premium currency's controller asset.
    static constexpr const char* PremiumCurrencyAssetName = "PremiumCurrencyFlyingIconsController";
};

}  // namespace Halvex::FlyingIcons
