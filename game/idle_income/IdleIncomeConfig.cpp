/*
 * Reads the two idle time limits and reports those that are negative or in the wrong order.
 */
#include "game/idle_income/IdleIncomeConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::IdleIncome {

void IdleIncomeConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("MaxIdleTimeSeconds", MaxIdleTimeSeconds);
    reader.ReadRequired("MinIdleTimeSeconds", MinIdleTimeSeconds);
    if (MaxIdleTimeSeconds < 0) reader.Error("MaxIdleTimeSeconds", "must not be negative");
    if (MinIdleTimeSeconds < 0) reader.Error("MinIdleTimeSeconds", "must not be negative");
    // Equal limits pass; a minimum of 300 against a maximum of 200 is reported under the minimum's
    // name.
    if (MinIdleTimeSeconds > MaxIdleTimeSeconds)
        reader.Error("MinIdleTimeSeconds", "must not exceed MaxIdleTimeSeconds");
}

}  // namespace Halvex::Cragwight::IdleIncome
