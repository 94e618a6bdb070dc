/*
 * Reads and checks the day's length and registers the day-time asset kinds under their names.
 */
#include "game/day_time/DayTimeKinds.h"

#include "game/day_time/DayTimeConfigReactiveAsset.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::DayTime {

void DayTimeConfig::Read(Platform::Assets::FieldReader& reader) {
    // The negated comparison also rejects NaN, which a test for <= 0 would let through.
    if (reader.ReadRequired("DayDurationSeconds", DayDurationSeconds) && !(DayDurationSeconds > 0)) {
        reader.Error("DayDurationSeconds", "must be above 0");
    }
}

void RegisterDayTimeKinds(Platform::Assets::KindRegistry& kinds) {
    kinds.Register<DayTimeConfig>("DayTimeConfig");
    kinds.Register<DayTimeConfigReactiveAsset>("DayTimeConfigReactiveAsset");
}

}  // namespace Halvex::Cragwight::DayTime
