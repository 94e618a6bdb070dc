/*
 * Fills an attack's settings from asset fields and reports values out of range to the reader under
 * the field's name.
 */
#include "game/defence/attacks/AttackConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Attacks {

void AttackConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    reader.Read("Damage", Damage);
    reader.Read("Range", Range);
    // Required, and checked by negation so that NaN fails as well as 0.
    if (reader.ReadRequired("AttacksPerSecond", AttacksPerSecond) && !(AttacksPerSecond > 0)) {
        reader.Error("AttacksPerSecond", "must be above 0");
    }
    if (reader.ReadRequired("ProjectileSpeed", ProjectileSpeed) && !(ProjectileSpeed > 0)) {
        reader.Error("ProjectileSpeed", "must be above 0");
    }
    // Unlike the rate and the speed, 0 is accepted here.
    if (reader.Read("PierceAmount", PierceAmount) && PierceAmount < 0) {
        reader.Error("PierceAmount", "must not be negative");
    }
}

}  // namespace Halvex::Cragwight::Attacks
