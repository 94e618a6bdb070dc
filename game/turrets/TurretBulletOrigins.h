#pragma once

#include <memory>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::Cragwight::Turrets {

// The muzzle of every turret slot, by slot index, bound under
// "AllTurretBulletOrigins": the turret controller makes one empty entry per
// slot, the turret presenter puts its muzzle transform into the entry of its
// turret's slot, and a turret fires from the entry of the slot it stands in.
class TurretBulletOrigins final : public Platform::Runtime::Object {
public:
    using Origin = Platform::Reactive::ReactiveProperty<Platform::Engine::Handle<Platform::Engine::Transform>>;

    Platform::Collections::SlotOrderedDictionary<int, std::shared_ptr<Origin>> Origins;

    // The entry of a slot; KeyNotFoundException for a slot without one.
    const std::shared_ptr<Origin>& Get(int index) const { return Origins.At(index); }
};

}  // namespace Halvex::Cragwight::Turrets
