#pragma once

#include <functional>
#include <memory>

#include "game/characters/ICharacter.h"
#include "game/mine/IRock.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"

namespace Halvex::Cragwight::Characters {

class IMinerCharacter;
using MinerCharacterPtr = std::shared_ptr<IMinerCharacter>;

// A worker that digs marked rocks.
class IMinerCharacter : public virtual ICharacter {
public:
    using ReturnToPool = std::function<void(const MinerCharacterPtr&)>;

    virtual void OnSpawned(ReturnToPool returnToPool) = 0;
    // Progress towards the next hit, 0 to 1; 0 without a target.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<float> AttackProgress() const = 0;
    // The rock it walks to or digs, or null.
    virtual Platform::Reactive::ReadOnlyReactivePropertyPtr<Mine::RockPtr> TargetRock() const = 0;
};

}  // namespace Halvex::Cragwight::Characters
