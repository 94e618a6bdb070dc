/*
 * Ties the rewarded ad holder's kind name to its type in the given registry.
 */
#include "services/ads/AdsKinds.h"

#include "services/ads/RewardedAdReactiveAsset.h"

namespace Halvex::Ads {

void RegisterAdsKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<RewardedAdReactiveAsset>("RewardedAdReactiveAsset");
}

}  // namespace Halvex::Ads
