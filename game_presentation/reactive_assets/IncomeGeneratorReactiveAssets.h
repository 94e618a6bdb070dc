#pragma once

#include "core/reactive_assets/ReactiveAsset.h"
#include "game/income/IIncomeGenerator.h"

namespace Halvex::Cragwight::IncomeGenerators {

// Filled under the generator's id ("CiderCart").
class IncomeGeneratorReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIncomeGenerator> {};

}  // namespace Halvex::Cragwight::IncomeGenerators
