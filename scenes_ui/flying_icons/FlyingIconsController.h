#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "scenes_ui/flying_icons/IFlyingIconsController.h"

// Flying icons:
// Flying icons. The controller's pending bursts are one FIFO of (completion
// source, units left); a completed burst leaves the queue before its awaiters
// resume, so they may burst again from their continuation. Consumers are held
// by reference and must unregister before they go; the presenter leaves the
// controller it registered with, even if the asset was given another since.
// `ParticleSystem` is a small simulation (particles live `startLifetime` in
// game time, fly to `target`, hit `collisionObject`, one report per object per
// frame; `ReportCollision` lands particles by hand for tests and tools).

namespace Halvex::FlyingIcons {

// The controller of one flying-icons asset. Only the first registered
// consumer is used; the controller follows its total in flight and pays the
// pending bursts down, oldest first, as the total falls.
//
// At most 11 bursts are pending: beyond that a burst joins the newest
// pending one, so the books stay small whatever the rate of bursts.
class FlyingIconsController final : public IFlyingIconsController {
public:
    static constexpr std::size_t MaxSeparatelyPendingBursts = 10;

    FlyingIconsController() = default;
    FlyingIconsController(const FlyingIconsController&) = delete;
    FlyingIconsController& operator=(const FlyingIconsController&) = delete;

    Platform::Reactive::IReadOnlyReactiveProperty<std::int32_t>& OutstandingCount() override {
        return outstandingCount;
    }
    // The same consumer may be added twice.
    void AddConsumer(IFlyingIconsBurstConsumer& consumer) override;
    // Removes its first occurrence.
    void RemoveConsumer(IFlyingIconsBurstConsumer& consumer) override;
    void Burst(Platform::Engine::Vector3 source, std::int32_t count, std::int32_t overrideMaxParticleCount) override;
    Platform::Tasks::Task<void> BurstAsync(Platform::Engine::Vector3 source, std::int32_t count,
                                           std::int32_t overrideMaxParticleCount) override;

    std::size_t PendingBurstCount() const { return burstCompletionSources.size(); }
    // The units still to land before the i-th oldest pending burst completes.
    std::int32_t PendingOutstandingCount(std::size_t index) const {
        return burstCompletionSources.at(index).outstandingCount;
    }
    std::size_t ConsumerCount() const { return consumers.size(); }

private:
    // A pending burst (or merged group of bursts) with its units to land.
    struct PendingBurst {
        Platform::Tasks::TaskCompletionSource<void> source;
        std::int32_t outstandingCount = 0;
    };

    void SubscribeToFirstConsumer();
    void OnTotalOutstandingCountChanged(float total);
    void PayDown(std::int64_t units);

    Platform::Reactive::ReactiveProperty<std::int32_t> outstandingCount{0};
    // Oldest first; each entry carries its own outstanding count.
    std::deque<PendingBurst> burstCompletionSources;
    std::vector<IFlyingIconsBurstConsumer*> consumers;
    Platform::Reactive::CompositeDisposable consumerSubscriptions;
};

}  // namespace Halvex::FlyingIcons
