#pragma once

#include <memory>
#include <string>

#include "game/upgrades/ILevelUpgrade.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::IncomeGenerators {

// Pays the soft currency at a steady rhythm while the game runs.
class IIncomeGenerator : public virtual Platform::Runtime::Object {
public:
    virtual const std::string& Id() const = 0;
    // Held for the presentation.
    virtual const LevelUpgrades::LevelUpgradePtr& LevelUpgrade() const = 0;
    virtual Platform::Runtime::TimeSpan TimeSinceLastIncomeTick() const = 0;
    // One value per payment: the amount paid.
    virtual Platform::Reactive::ObservablePtr<BigNumber> OnIncomeTick() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> IncomePerTick() const = 0;
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> IncomeTicksPerSecond() const = 0;
};

using IncomeGeneratorPtr = std::shared_ptr<IIncomeGenerator>;

}  // namespace Halvex::Cragwight::IncomeGenerators
