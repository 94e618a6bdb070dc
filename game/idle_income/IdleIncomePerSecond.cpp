/*
 * Combines the rates of several generators into one reactive value. Each subscription writes to
 * its own slot, and Update then sums all slots afresh.
 */
#include "game/idle_income/IdleIncomePerSecond.h"

#include "game/income/IIncomeGeneratorExtensions.h"

namespace Halvex::Cragwight::IdleIncome {

IdleIncomePerSecond::IdleIncomePerSecond(const std::vector<IncomeGenerators::IncomeGeneratorPtr>& incomeGenerators) {
    // Sized before subscribing, because a handler writes by index as soon as it runs; the slot of
    // a null generator stays 0.
    perGenerator.assign(incomeGenerators.size(), BigNumber::Zero());
    for (std::size_t index = 0; index < incomeGenerators.size(); ++index) {
        if (!incomeGenerators[index]) continue;
        disposables.Add(
            IncomeGenerators::IIncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(incomeGenerators[index])
                ->Subscribe([this, index](const BigNumber& perSecond) {
                    perGenerator[index] = perSecond;
                    Update();
                }));
    }
}

IdleIncomePerSecond::~IdleIncomePerSecond() {
    // The handlers hold a raw this, so they must be cut off before the members go.
    disposables.Dispose();
}

void IdleIncomePerSecond::Dispose() {
    disposables.Clear();
}

void IdleIncomePerSecond::Update() {
    BigNumber total = BigNumber::Zero();
    // Rates of 2, 0 and 5 give 7.
    for (const BigNumber& perSecond : perGenerator) total += perSecond;
    sum->SetValue(total);
}

}  // namespace Halvex::Cragwight::IdleIncome
