#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/flying_icons/IFlyingIconsBurstConsumer.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"

namespace Halvex::FlyingIcons {

// Turns bursts into particles that fly to a counter, and reports the worth
// of those that land. Each particle stands for one unit, or for a share of
// the burst when the burst exceeds the particle cap, so a burst never emits
// more than its cap.
//
// It serves its controller while enabled. Disabling pays out everything in
// flight at once (every pending burst completes) and forgets the worth of
// particles still flying, so a later enable starts from clean books.
class FlyingIconsPresenter final : public Platform::Engine::Component, public IFlyingIconsBurstConsumer {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<IFlyingIconsController>> controller;
    Platform::Engine::Handle<Platform::Engine::ParticleSystem> particles;
    std::int32_t maxParticleCountPerBurst = 0;

    void Burst(Platform::Engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) override;
    Platform::Reactive::IReadOnlyReactiveProperty<float>& TotalOutstandingCount() override {
        return totalOutstandingCount;
    }

    // The worth of each particle of the latest burst.
    float CountPerParticle() const { return countPerParticle; }
    std::size_t QueuedParticleWorthCount() const { return particleWorth.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::Vector3 EmitterPosition(Platform::Engine::Vector3 source) const;
    Platform::Engine::Routine Emit(std::int64_t frames, std::int32_t particleCount);
    void OnParticleCollision(Platform::Engine::GameObject& other);
    void PayOut(float worth);

    float countPerParticle = 1;
    Platform::Reactive::ReactiveProperty<float> totalOutstandingCount{0.0f};
    std::vector<Platform::Engine::ParticleCollisionEvent> collisionEvents;
    std::deque<float> particleWorth;
    Platform::Engine::Handle<Platform::Engine::Canvas> canvas;
    Platform::Reactive::DisposablePtr collisionRegistration;
    // The controller served since the last enable: the one to leave again,
    // even if the asset has been given another meanwhile.
    std::shared_ptr<IFlyingIconsController> servedController;
};

}  // namespace Halvex::FlyingIcons
