/*
 * Reads the placement's authored fields on top of those of the base asset, and starts the optional
 * command when OnSuccess is called.
 */
#include "services/ads/RewardedAdReactiveAsset.h"

namespace Halvex::Ads {

void RewardedAdReactiveAsset::OnSuccess() {
    if (command) command->Run().Forget();
}

void RewardedAdReactiveAsset::Read(Platform::Assets::FieldReader& reader) {
    ReactiveAsset::Read(reader);
    reader.Read("Name", placementName);
    reader.Read("adIdAndroid", adIdAndroid);
    reader.Read("adIdIOS", adIdIOS);
    reader.Read("command", command);
}

}  // namespace Halvex::Ads
