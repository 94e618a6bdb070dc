#pragma once

#include <memory>

#include "game/characters/CharacterConfig.h"
#include "game/defence/health/IHealthController.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Cragwight::Characters {

// A worker of the mine. Disposing it sends it back to its pool.
class ICharacter : public virtual Platform::Runtime::IDisposable {
public:
    virtual const std::shared_ptr<const CharacterConfig>& Config() const = 0;
    // World position in cell units; the surface cell is (0, 0).
    virtual Platform::Engine::Vector2 Position() const = 0;
    virtual const Health::HealthControllerPtr& Health() const = 0;
};

using CharacterPtr = std::shared_ptr<ICharacter>;

}  // namespace Halvex::Cragwight::Characters
