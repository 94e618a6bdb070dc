/*
 * Builds pipeline keys by joining a fixed text to an id. The two income keys are made afresh for
 * each call, while the currency key is looked up in a process-wide map and added when absent.
 */
#include "game/ids/ProcessingPipelineIds.h"

#include <functional>
#include <unordered_map>

namespace Halvex::Cragwight {

namespace {

// The is_transparent mark, together with equal_to<>, lets find take a string_view without first
// building a std::string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Currency id -> pipeline id. Created empty on first use; its nodes never
// move, so the strings handed out stay where they are.
std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>& CurrencyProductionPerSecond() {
    static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> ids;
    return ids;
}

}  // namespace

std::string ProcessingPipelineIds::GetIncomeFromIncomeSourceId(std::string_view incomeSourceId) {
    std::string id = "Income-";
    id += incomeSourceId;
    return id;
}

std::string ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(std::string_view incomeSourceId) {
    std::string id = "IncomeFrequency-";
    id += incomeSourceId;
    return id;
}

const std::string& ProcessingPipelineIds::GetCurrencyProductionPerSecond(std::string_view currencyId) {
    auto& ids = CurrencyProductionPerSecond();
    auto found = ids.find(currencyId);
    if (found == ids.end()) {
        std::string id(currencyId);
        id += "ProductionPerSecond";
        // Reached once per currency: "currency-1" is stored with "currency-1ProductionPerSecond",
        // and later calls find that entry.
        found = ids.emplace(std::string(currencyId), std::move(id)).first;
    }
    return found->second;
}

}  // namespace Halvex::Cragwight
