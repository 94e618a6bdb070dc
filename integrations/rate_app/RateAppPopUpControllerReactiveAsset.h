/*
 * Gives the rate-the-app controller interface a concrete reactive asset type, adding no members of
 * its own.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "integrations/rate_app/IRateAppPopUpController.h"

namespace Halvex::RateApp {

class RateAppPopUpControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IRateAppPopUpController> {};

}  // namespace Halvex::RateApp
