#pragma once

#include "game/income/IIncomeGenerator.h"
#include "platform/reactive/IObservable.h"

namespace Halvex::Cragwight::IncomeGenerators {

// What the income panels and the idle income read from a generator.
struct IIncomeGeneratorExtensions {
    IIncomeGeneratorExtensions() = delete;

    // The latest payment times the latest payments per second, whenever
    // either changes.
    static Platform::Reactive::ObservablePtr<BigNumber> GetIncomeGeneratedPerSecond(
        const IncomeGeneratorPtr& incomeGenerator);
    // The per-second stream times 60.
    static Platform::Reactive::ObservablePtr<BigNumber> GetIncomeGeneratedPerMinute(
        const IncomeGeneratorPtr& incomeGenerator);
    // Seconds between payments; 0 while nothing is paid.
    static Platform::Reactive::ObservablePtr<float> GetTimeBetweenIncomeTicks(
        const IncomeGeneratorPtr& incomeGenerator);
};

}  // namespace Halvex::Cragwight::IncomeGenerators
