/*
 * Declares the mine's slots in two groups: controllers and the mine config in the Mine namespace,
 * and the presenter templates for gems and rocks in its Presentation namespace. A new slot class
 * here also needs an entry in RegisterGameReactiveAssetKinds before asset data can name it as a
 * kind.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/mine/ICollectibleGem.h"
#include "game/mine/ICrystalBeetleController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRock.h"
#include "game/mine/IRockMineMarkerController.h"
#include "game/mine/configs/CollectibleGemConfigReactiveAsset.h"
#include "game/mine/configs/CrystalBeetleConfigReactiveAsset.h"
#include "game/mine/configs/MineConfig.h"
#include "game/mine/configs/RockConfigReactiveAsset.h"
#include "game/pooling/ModelPresenterTemplate.h"

namespace Halvex::Cragwight::Mine {

class CrystalBeetleControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ICrystalBeetleController> {};
class MineConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<MineConfig> {};
// RockPresenter and RockHitFeedback both work with this interface, so a replaced controller
// reaches them as a new value.
class MineControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IMineController> {};
class RockMineMarkerControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IRockMineMarkerController> {};

}  // namespace Halvex::Cragwight::Mine

namespace Halvex::Cragwight::Mine::Presentation {

// Bound under "CollectibleGemPresenter" and "RockPresenter", the keys the gem
// and rock factories look up.
class CollectibleGemPresenterReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<ICollectibleGem>> {};
// The template is typed by IRock, the same model type that RockPresenter takes.
class RockPresenterReactiveAsset final : public ReactiveAssets::ReactiveAsset<ModelPresenterTemplate<IRock>> {};

}  // namespace Halvex::Cragwight::Mine::Presentation
