/*
 * Reads the upgrade levels and checks that the lists later looked up by a common index are long
 * enough. Each level reads its own values and cost; the outer Read compares the lists with each
 * other afterwards. Size problems are reported to the reader without stopping, so one pass can
 * report several.
 */
#include "game/upgrades/ProcessingPipelineLevelUpgradeConfig.h"

#include <string>

namespace Halvex::Cragwight::LevelUpgrades {

namespace {
// A BigNumber as configurations write it: its two fields, stored raw.
struct AuthoredBigNumber {
    BigNumber value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("Coefficient", value.Coefficient);
        // Optional: a value written with only a coefficient keeps the default exponent.
        reader.Read("Exponent", value.Exponent);
    }
};
}  // namespace

void ProcessingPipelineLevelUpgradeConfig::Level::Read(Platform::Assets::FieldReader& reader) {
    std::vector<AuthoredBigNumber> values;
    // Values is replaced only after a successful read, so a failed one leaves the old list alone.
    if (reader.ReadRequired("Values", values)) {
        Values.clear();
        for (const AuthoredBigNumber& authored : values) Values.push_back(authored.value);
    }
    reader.Read("Cost", Cost);
}

void ProcessingPipelineLevelUpgradeConfig::Read(Platform::Assets::FieldReader& reader) {
    const bool idsRead = reader.ReadRequired("ProcessingPipelineIds", ProcessingPipelineIds);
    const bool typesRead = reader.ReadRequired("Types", Types);
    const bool levelsRead = reader.ReadRequired("Levels", Levels);
    // Sizes of lists that were not read would only produce misleading follow-up errors.
    if (!idsRead || !typesRead || !levelsRead) return;
    const std::size_t ids = ProcessingPipelineIds.size();
    // Only too few entries are an error: for two ids, one type is reported, while three pass and
    // the third is never looked up.
    if (Types.size() < ids) {
        reader.Error("Types",
                     "has " + std::to_string(Types.size()) + " entries for " + std::to_string(ids) + " pipeline ids");
    }
    if (Levels.empty()) reader.Error("Levels", "must hold at least level 0");
    for (std::size_t level = 0; level < Levels.size(); ++level) {
        if (Levels[level].Values.size() < ids) {
            reader.Error("Levels[" + std::to_string(level) + "].Values",
                         "has " + std::to_string(Levels[level].Values.size()) + " values for " + std::to_string(ids) +
                             " pipeline ids");
        }
    }
}

}  // namespace Halvex::Cragwight::LevelUpgrades
