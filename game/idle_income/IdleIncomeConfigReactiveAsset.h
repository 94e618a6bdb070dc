/*
 * Gives the idle income config a concrete reactive asset type that can be registered.
 */
#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/idle_income/IdleIncomeConfig.h"

namespace Halvex::Cragwight::IdleIncome {

class IdleIncomeConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<IdleIncomeConfig> {};

}  // namespace Halvex::Cragwight::IdleIncome
