#pragma once

#include "platform/assets/KindRegistry.h"

namespace Halvex::Ads {

// Registers "RewardedAdReactiveAsset".
void RegisterAdsKinds(Platform::Assets::KindRegistry& kinds);

}  // namespace Halvex::Ads
