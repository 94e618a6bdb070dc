/*
 * Makes a condition out of a bool asset, re-evaluating on each of its emissions.
 */
#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// Follows a reactive bool asset.
class IsReactiveBoolAsset final : public ScriptableCondition {
public:
    // --- Editor-set field ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<bool>> asset;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("asset", asset); }

protected:
    bool GetIsFulfilled() const override { return Require(asset, "asset").Value(); }
    // An unset asset throws here, on enabling. The subscription goes into the base's set, which
    // Disable disposes, so OnDisable has nothing to release.
    void OnEnable() override { AddUpdateObservable<bool>(Require(asset, "asset")); }
    void OnDisable() override {}
};

}  // namespace Halvex::ScriptableConditions
