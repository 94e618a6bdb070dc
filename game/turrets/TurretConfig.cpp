/*
 * Loads one turret config through a field reader; the key strings are the contract with the
 * authored assets, so changing one here orphans the data written under it.
 */
#include "game/turrets/TurretConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Turrets {

void TurretConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    reader.Read("Icon", Icon);
    reader.Read("TurretSprite", TurretSprite);
    reader.Read("Cost", Cost);
    reader.Read("DisplayName", DisplayName);
    reader.Read("Description", Description);
    reader.ReadRequired("AttackConfig", AttackConfig);
}

}  // namespace Halvex::Cragwight::Turrets
