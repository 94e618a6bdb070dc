#pragma once

#include <memory>
#include <vector>

#include "game/income/IIncomeGenerator.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"
#include "toolkit/big_numbers/BigNumber.h"

namespace Halvex::Cragwight::IdleIncome {

// The income per second of every generator together, as the idle income
// reads it: 0 to begin with, then the sum of each generator's latest
// payment times its payments per second, kept current as they change.
class IdleIncomePerSecond final : public Platform::Runtime::IDisposable {
public:
    explicit IdleIncomePerSecond(const std::vector<IncomeGenerators::IncomeGeneratorPtr>& incomeGenerators);
    ~IdleIncomePerSecond() override;
    IdleIncomePerSecond(const IdleIncomePerSecond&) = delete;
    IdleIncomePerSecond& operator=(const IdleIncomePerSecond&) = delete;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> Value() const { return sum; }

    // Stops following the generators; the value stays.
    void Dispose() override;

private:
    void Update();

    std::vector<BigNumber> perGenerator;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<BigNumber>> sum =
        std::make_shared<Platform::Reactive::ReactiveProperty<BigNumber>>(BigNumber::Zero());
    Platform::Reactive::CompositeDisposable disposables;
};

}  // namespace Halvex::Cragwight::IdleIncome
