/*
 * Fills a monster's config from its fields and reports a health or speed that is not positive.
 */
#include "game/defence/enemies/EnemyConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Enemies {

void EnemyConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    // The range test runs only when Read reports success, and writing it as !(x > 0) refuses NaN
    // too.
    if (reader.Read("Health", Health) && !(Health > 0)) reader.Error("Health", "must be above 0");
    if (reader.Read("MovementSpeed", MovementSpeed) && !(MovementSpeed > 0)) {
        reader.Error("MovementSpeed", "must be above 0");
    }
    reader.Read("ImpactRange", ImpactRange);
    reader.Read("ImpactDamage", ImpactDamage);
}

}  // namespace Halvex::Cragwight::Enemies
