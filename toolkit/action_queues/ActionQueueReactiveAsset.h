#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/KindRegistry.h"
#include "toolkit/action_queues/IActionQueue.h"

namespace Halvex::ActionQueues {

// How scenes reach the presenter action queue bound in the container.
class ActionQueueReactiveAsset final : public ReactiveAssets::ReactiveAsset<IActionQueue> {};

// Registers the assets of this library under their class names, so data
// files can author them.
inline void RegisterActionQueueAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<ActionQueueReactiveAsset>("ActionQueueReactiveAsset");
}

}  // namespace Halvex::ActionQueues
