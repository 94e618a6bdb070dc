#pragma once

#include <cstdint>

#include "platform/engine/ui/Vector3.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"
#include "platform/tasks/Task.h"
#include "scenes_ui/flying_icons/IFlyingIconsBurstConsumer.h"

namespace Halvex::FlyingIcons {

// Keeps the books of flying reward icons: how many units are in flight and
// which callers wait for their units to land. Counters show the inventory
// amount minus OutstandingCount.
class IFlyingIconsController : public virtual Platform::Runtime::Object {
public:
    ~IFlyingIconsController() override = default;

    // Units announced by bursts that have not landed yet.
    virtual Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>& OutstandingCount() = 0;
    // Consumers are not owned: one must be removed before it goes.
    virtual void AddConsumer(IFlyingIconsBurstConsumer& consumer) = 0;
    virtual void RemoveConsumer(IFlyingIconsBurstConsumer& consumer) = 0;
    // BurstAsync without waiting.
    virtual void Burst(Platform::Engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) = 0;
    // Bursts `count` units from the world position `source`; completes when
    // they (and every earlier burst's units) have landed, at once when there
    // is no consumer.
    virtual Platform::Tasks::Task<void> BurstAsync(Platform::Engine::Vector3 source, std::int32_t count,
                                                   std::int32_t overrideMaxParticleCount) = 0;
};

}  // namespace Halvex::FlyingIcons
