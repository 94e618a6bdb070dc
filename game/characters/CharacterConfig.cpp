/*
 * Fills the worker configs from an asset's fields, the shared ones first and then those of the
 * miner or collector. Bad speeds and rates are reported to the reader under their field name
 * instead of being thrown here.
 */
#include "game/characters/CharacterConfig.h"

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Characters {

void CharacterConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    // Written as a negated comparison so that NaN is rejected along with 0 and negative values.
    if (reader.Read("MovementSpeed", MovementSpeed) && !(MovementSpeed > 0)) {
        reader.Error("MovementSpeed", "must be above 0");
    }
    reader.Read("Health", Health);
    reader.Read("ProductionTimeMutliplier", ProductionTimeMutliplier);
    reader.Read("Cost", Cost);
    reader.Read("Sprite", Sprite);
    reader.Read("DisplayName", DisplayName);
    reader.Read("Description", Description);
}

void MinerCharacterConfig::Read(Platform::Assets::FieldReader& reader) {
    CharacterConfig::Read(reader);
    reader.Read("MiningDamage", MiningDamage);
    // The same test as for MovementSpeed; NaN fails it too.
    if (reader.Read("MiningTicksPerSecond", MiningTicksPerSecond) && !(MiningTicksPerSecond > 0)) {
        reader.Error("MiningTicksPerSecond", "must be above 0");
    }
}

void CollectorCharacterConfig::Read(Platform::Assets::FieldReader& reader) {
    CharacterConfig::Read(reader);
    reader.Read("CarryingMovementSpeedMultiplier", CarryingMovementSpeedMultiplier);
}

}  // namespace Halvex::Cragwight::Characters
