/*
 * Registers the idle income config, its reactive asset and the reactive asset for the controller.
 * The controller itself gets no kind here, only the asset that refers to it.
 */
#include "game/idle_income/IdleIncomeKinds.h"

#include "game/idle_income/IdleIncomeConfigReactiveAsset.h"
#include "game/idle_income/IdleIncomeControllerReactiveAsset.h"

namespace Halvex::Cragwight::IdleIncome {

void RegisterIdleIncomeKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<IdleIncomeConfig>("IdleIncomeConfig");
    kinds.Register<IdleIncomeConfigReactiveAsset>("IdleIncomeConfigReactiveAsset");
    kinds.Register<IdleIncomeControllerReactiveAsset>("IdleIncomeControllerReactiveAsset");
}

}  // namespace Halvex::Cragwight::IdleIncome
