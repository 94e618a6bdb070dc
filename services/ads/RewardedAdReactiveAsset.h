#pragma once

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "services/ads/IRewardedAd.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::Ads {

// An authored rewarded-ad placement: its name and ad unit ids, from which the
// start-up makes one RewardedAd per asset and binds it under the asset's Id.
//   {"kind": "RewardedAdReactiveAsset", "Id": "InstantIncome", "Name": "InstantIncome",
//    "adIdAndroid": "unit-instant", "adIdIOS": "unit-instant"}
class RewardedAdReactiveAsset final : public ReactiveAssets::ReactiveAsset<IRewardedAd> {
public:
    // The placement's authored "Name" (the asset object's own name is Name()).
    std::string placementName;
    std::string adIdAndroid;
    // Kept for the other platform; nothing here reads it.
    std::string adIdIOS;
    // Optional.
    std::shared_ptr<ScriptableCommands::ScriptableCommand> command;

    const std::string& PlacementName() const { return placementName; }
    // The unit id this game uses.
    const std::string& AdId() const { return adIdAndroid; }
    // Runs the command, when there is one, without waiting for it.
    void OnSuccess();

    void Read(Platform::Assets::FieldReader& reader) override;
};

}  // namespace Halvex::Ads
