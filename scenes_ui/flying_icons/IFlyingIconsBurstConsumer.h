#pragma once

#include <cstdint>

#include "platform/engine/ui/Vector3.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::FlyingIcons {

// The visible side of flying icons: turns bursts into flying particles and
// publishes the worth still in flight.
class IFlyingIconsBurstConsumer : public virtual Platform::Runtime::Object {
public:
    ~IFlyingIconsBurstConsumer() override = default;

    virtual void Burst(Platform::Engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) = 0;
    // The worth of every particle emitted (or about to be) and not yet landed.
    virtual Platform::Reactive::IReadOnlyReactiveProperty<float>& TotalOutstandingCount() = 0;
};

}  // namespace Halvex::FlyingIcons
