#pragma once

#include <functional>
#include <memory>

#include "game/characters/ICharacter.h"
#include "game/mine/ICollectibleGem.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Characters {

class ICollectorCharacter;
using CollectorCharacterPtr = std::shared_ptr<ICollectorCharacter>;

// A worker that carries gems to the surface.
class ICollectorCharacter : public virtual ICharacter {
public:
    using ReturnToPool = std::function<void(const CollectorCharacterPtr&)>;

    // The gem being carried, or null.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<Mine::CollectibleGemPtr> CurrentGem() const = 0;
    virtual void OnSpawned(ReturnToPool returnToPool) = 0;
};

}  // namespace Halvex::Cragwight::Characters
