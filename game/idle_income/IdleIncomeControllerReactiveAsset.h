#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/idle_income/IIdleIncomeController.h"

namespace Halvex::Cragwight::IdleIncome {

// How the idle pop-up's presenter reaches the bound controller.
class IdleIncomeControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIdleIncomeController> {};

}  // namespace Halvex::Cragwight::IdleIncome
