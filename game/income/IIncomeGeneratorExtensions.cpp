/*
 * Derives display and idle-income figures from a generator's two reactive values. The per-minute
 * stream is built on the per-second one, and the interval stream uses the payment rate alone.
 */
#include "game/income/IIncomeGeneratorExtensions.h"

#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::IncomeGenerators {

namespace {
void Require(const IncomeGeneratorPtr& incomeGenerator) {
    if (!incomeGenerator) throw Platform::Runtime::ArgumentNullException("incomeGenerator");
}
}  // namespace

Platform::Reactive::ObservablePtr<BigNumber> IIncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(
    const IncomeGeneratorPtr& incomeGenerator) {
    Require(incomeGenerator);
    // Income 5 at 2 ticks per second gives 10. If both inputs change one after the other, a value
    // mixing new and old is emitted in between.
    return Platform::Reactive::CombineLatest(
        incomeGenerator->IncomePerTick(), incomeGenerator->IncomeTicksPerSecond(),
        [](const BigNumber& income, const BigNumber& ticksPerSecond) { return income * ticksPerSecond; });
}

Platform::Reactive::ObservablePtr<BigNumber> IIncomeGeneratorExtensions::GetIncomeGeneratedPerMinute(
    const IncomeGeneratorPtr& incomeGenerator) {
    // The null check happens inside GetIncomeGeneratedPerSecond.
    return Platform::Reactive::Select(GetIncomeGeneratedPerSecond(incomeGenerator),
                                      [](const BigNumber& perSecond) { return perSecond * BigNumber(60); });
}

Platform::Reactive::ObservablePtr<float> IIncomeGeneratorExtensions::GetTimeBetweenIncomeTicks(
    const IncomeGeneratorPtr& incomeGenerator) {
    Require(incomeGenerator);
    return Platform::Reactive::Select(incomeGenerator->IncomeTicksPerSecond(), [](const BigNumber& ticksPerSecond) {
        // A rate of 4 gives 0.25 seconds; the zero case is split off to avoid dividing by zero.
        return ticksPerSecond == BigNumber::Zero() ? 0.0f : 1.0f / ticksPerSecond.ToFloat();
    });
}

}  // namespace Halvex::Cragwight::IncomeGenerators
