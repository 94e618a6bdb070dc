#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/KindRegistry.h"
#include "scenes_ui/scene_management/IPageSceneController.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/scene_management/IScreenTransition.h"

namespace Halvex::SceneManagement {

// How scene components reach a screen's loader: the asset whose Id is the
// scene's name is filled when the loader is bound under that name.
class SceneLoaderReactiveAsset final : public ReactiveAssets::ReactiveAsset<ISceneLoader> {};
// The page controller, as bound by the scene management start-up step.
class PageSceneControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IPageSceneController> {};
// One screen transition per asset; the start-up step makes and binds it
// under the asset's Id.
class ScreenTransitionReactiveAsset final : public ReactiveAssets::ReactiveAsset<IScreenTransition> {};

// Registers the assets of this library under their class names.
inline void RegisterSceneManagementAssetKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<SceneLoaderReactiveAsset>("SceneLoaderReactiveAsset");
    kinds.Register<PageSceneControllerReactiveAsset>("PageSceneControllerReactiveAsset");
    kinds.Register<ScreenTransitionReactiveAsset>("ScreenTransitionReactiveAsset");
}

}  // namespace Halvex::SceneManagement
