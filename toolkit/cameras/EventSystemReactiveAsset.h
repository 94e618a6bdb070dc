#pragma once

#include "core/component_assets/SetReactiveComponentAsset.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/ui/EventSystem.h"

namespace Halvex::Cameras {

class EventSystemReactiveAsset final : public ReactiveAssets::ReactiveAsset<Platform::Engine::EventSystem> {};

// Publishes the scene's event system, so that one event system serves the
// additively loaded scenes.
class SetReactiveAssetEventSystem final
    : public ReactiveAssets::SetReactiveComponentAsset<Platform::Engine::EventSystem> {};

}  // namespace Halvex::Cameras
