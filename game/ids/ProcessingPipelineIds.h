#pragma once

#include <string>
#include <string_view>

namespace Halvex::Cragwight {

// The container keys of the named value pipelines.
struct ProcessingPipelineIds {
    ProcessingPipelineIds() = delete;

    // BigNumber: the multiplier stage of every generator's income.
    static constexpr const char* GlobalIncome = "GlobalIncome";
    // float pipelines.
    static constexpr const char* CharacterProducedPerSecond = "CharacterProducedPerSecond";
    static constexpr const char* CharacterProductionCapacity = "CharacterProductionCapacity";
    static constexpr const char* CollectorSpeed = "CollectorSpeed";
    static constexpr const char* MinerSpeed = "MinerSpeed";

    // "Income-" + the generator id (BigNumber: income per tick). A new string
    // on every call; the id is not checked.
    static std::string GetIncomeFromIncomeSourceId(std::string_view incomeSourceId);
    // "IncomeFrequency-" + the generator id (BigNumber: ticks per second).
    static std::string GetIncomeFrequencyFromIncomeSourceId(std::string_view incomeSourceId);
    // The currency id + "ProductionPerSecond" (float: units per second).
    // Memoised: the first call for an id stores the text, and every call for
    // that id returns the same stored string, which lives for the whole
    // process. Main thread only: the store is not guarded.
    static const std::string& GetCurrencyProductionPerSecond(std::string_view currencyId);
};

}  // namespace Halvex::Cragwight
