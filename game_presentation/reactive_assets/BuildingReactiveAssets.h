/*
 * Gives the building collection controller and the idle currency producer a slot type each; the
 * classes add no members, so only their type and registered kind tell them apart.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/buildings/BuildingConfigReactiveAsset.h"
#include "game/buildings/IBuildingCollectionController.h"
#include "game/buildings/IIdleCurrencyProducer.h"

namespace Halvex::Cragwight::Buildings {

class BuildingCollectionControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IBuildingCollectionController> {};
class IdleCurrencyProducerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIdleCurrencyProducer> {};

}  // namespace Halvex::Cragwight::Buildings
