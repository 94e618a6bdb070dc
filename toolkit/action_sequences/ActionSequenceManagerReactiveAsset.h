#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/KindRegistry.h"
#include "toolkit/action_sequences/IActionSequenceManager.h"

namespace Halvex::ActionSequences {

// How scenes reach the action-sequence manager bound in the container.
class ActionSequenceManagerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IActionSequenceManager> {};

// Registers the assets of this library under their class names, so data
// files can author them.
inline void RegisterActionSequenceAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ActionSequenceManagerReactiveAsset>("ActionSequenceManagerReactiveAsset");
}

}  // namespace Halvex::ActionSequences
