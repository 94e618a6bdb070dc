/*
 * Reads a building's config from its asset fields, with a reader of its own for a modifier.
 */
#include "game/buildings/BuildingConfig.h"

namespace Halvex::Cragwight::Buildings {

void BuildingConfig::Modifier::Read(Platform::Assets::FieldReader& reader) {
    // All three are required, so a forgotten type is reported instead of passing as the default
    // Additive.
    reader.ReadRequired("PipelineId", PipelineId);
    reader.ReadRequired("Type", Type);
    reader.ReadRequired("Value", Value);
}

void BuildingConfig::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", Id);
    reader.Read("Sprite", Sprite);
    reader.Read("Icon", Icon);
    reader.Read("modifiers", modifiers);
    reader.Read("Cost", Cost);
    reader.Read("DisplayName", DisplayName);
    reader.Read("Description", Description);
}

}  // namespace Halvex::Cragwight::Buildings
