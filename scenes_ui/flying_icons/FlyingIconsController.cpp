/*
 * Counts units in flight and completes burst tasks as those units land. BurstAsync queues a
 * pending entry, raises the count and hands the burst to the first consumer. That consumer's total
 * comes back through OnTotalOutstandingCountChanged, and PayDown takes the drop from the oldest
 * entries.
 */
#include "scenes_ui/flying_icons/FlyingIconsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/runtime/Saturating.h"

namespace Halvex::FlyingIcons {

namespace {
using Platform::Runtime::FloorToInt32;
using Platform::Runtime::SaturateToInt32;
}  // namespace

void FlyingIconsController::AddConsumer(IFlyingIconsBurstConsumer& consumer) {
    consumers.push_back(&consumer);
    // Later additions leave the first consumer as it is, so they need no new subscription.
    if (consumers.size() == 1) SubscribeToFirstConsumer();
}

void FlyingIconsController::RemoveConsumer(IFlyingIconsBurstConsumer& consumer) {
    auto found = std::find(consumers.begin(), consumers.end(), &consumer);
    if (found == consumers.end()) return;
    const bool wasFirst = found == consumers.begin();
    consumers.erase(found);
    if (!wasFirst) return;
    if (consumers.empty()) {
        consumerSubscriptions.Clear();
        // With no consumer left to report landings, a total of 0 pays down what was still in
        // flight, so waiting tasks can complete.
        OnTotalOutstandingCountChanged(0);
    } else {
        SubscribeToFirstConsumer();
    }
}

void FlyingIconsController::SubscribeToFirstConsumer() {
    consumerSubscriptions.Clear();
    consumerSubscriptions.Add(consumers.front()->TotalOutstandingCount().Subscribe(
        [this](float total) { OnTotalOutstandingCountChanged(total); }));
}

void FlyingIconsController::Burst(Platform::Engine::Vector3 source, std::int32_t count,
                                  std::int32_t overrideMaxParticleCount) {
    BurstAsync(source, count, overrideMaxParticleCount).Forget();
}

Platform::Tasks::Task<void> FlyingIconsController::BurstAsync(Platform::Engine::Vector3 source, std::int32_t count,
                                                              std::int32_t overrideMaxParticleCount) {
    if (consumers.empty()) return Platform::Tasks::Task<void>::CompletedTask();
    // With 10 pending this burst becomes the eleventh; with 11 it joins the newest entry and
    // shares its task.
    if (burstCompletionSources.size() > MaxSeparatelyPendingBursts) {
        PendingBurst& newest = burstCompletionSources.back();
        newest.outstandingCount = SaturateToInt32(std::int64_t{newest.outstandingCount} + count);
    } else {
        burstCompletionSources.push_back(PendingBurst{{}, count});
    }
    // Taken before the consumer runs: its report may already complete it.
    Platform::Tasks::Task<void> task = burstCompletionSources.back().source.Task();
    // Raised before the consumer runs, so its report of the new total is no change. With 5 in
    // flight and a burst of 3, a report of 8 against an old 5 would hand PayDown -3 and add 3
    // units to the oldest entry.
    outstandingCount.SetValue(SaturateToInt32(std::int64_t{outstandingCount.Value()} + count));
    consumers.front()->Burst(source, count, overrideMaxParticleCount);
    return task;
}

void FlyingIconsController::OnTotalOutstandingCountChanged(float total) {
    const std::int32_t previous = outstandingCount.Value();
    const std::int32_t current = FloorToInt32(total);
    outstandingCount.SetValue(current);
    if (!burstCompletionSources.empty()) PayDown(std::int64_t{previous} - current);
}

void FlyingIconsController::PayDown(std::int64_t units) {
    while (!burstCompletionSources.empty()) {
        PendingBurst& oldest = burstCompletionSources.front();
        // Entries of 3 and 4 paid 5 units: the first gives -2 and completes, and the 2 left over
        // bring the second down to 2.
        const std::int64_t left = std::int64_t{oldest.outstandingCount} - units;
        if (left > 0) {
            oldest.outstandingCount = SaturateToInt32(left);
            return;
        }
        // Off the books before its awaiters run: they resume inside
        // TrySetResult and may burst again.
        Platform::Tasks::TaskCompletionSource<void> completed = std::move(oldest.source);
        burstCompletionSources.pop_front();
        completed.TrySetResult();
        if (left == 0) return;
        units = -left;
    }
}

}  // namespace Halvex::FlyingIcons
