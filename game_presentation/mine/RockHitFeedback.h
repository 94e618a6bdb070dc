#pragma once

#include <memory>
#include <unordered_map>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "game/mine/IMineController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Cragwight::Attacks::Presentation {

// The particles of the mine's hits: one system plays on the cell of each
// damaged rock (a new hit restarts it at the new place), another where a
// rock breaks.
//
// The per-rock damage subscriptions are kept apart from the model
// subscriptions and end only when their rock leaves the mine's active rocks.
class RockHitFeedback final : public ReactiveAssets::ReactiveAssetReferenceComponent<Mine::IMineController> {
public:
    static constexpr int BurstSize = 6;

    Platform::Engine::Handle<Platform::Engine::ParticleSystem> hitParticles;
    Platform::Engine::Handle<Platform::Engine::ParticleSystem> deathParticles;

    // Follows the rock's damage, replacing an earlier subscription to it.
    void OnRockAdded(const Mine::RockPtr& rock);
    std::size_t FollowedRockCount() const { return hitSubscriptions.size(); }

protected:
    void OnModelChanged(const Mine::MineControllerPtr& mine) override;
    void OnDestroy() override;

private:
    void OnRockRemoved(const Mine::RockPtr& rock);
    static void PlayAt(Platform::Engine::ParticleSystem* particles, Mine::Cell cell);

    std::unordered_map<const Mine::IRock*, Platform::Reactive::DisposablePtr> hitSubscriptions;
};

}  // namespace Halvex::Cragwight::Attacks::Presentation
